#pragma once
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class Image;
}

namespace game {

// The settings sub-windows edit a copy of their choices and store it only on confirmation.
class SetSubWindow : public Window {
public:
    void Awake() override { WindowLevel = 25; }
    void open(const WindowParams* params) override;
    void CloseWindow();
    virtual void Makesure() = 0;

protected:
    virtual void refresh() = 0;
    void closeConfirmed();
    static void mark(engine::Ref<engine::ui::Image>& icon, bool on);
};

// Controls: the one- or two-hand scheme, vibration, the scope side and reversed steering.
class SetControlMaxWindow : public SetSubWindow {
public:
    engine::Ref<engine::ui::Image> SingleHandOperIsonIcon, DoubleHandOperIsonIcon, VibrateIsonIcon,
        SightBeadIcon, oppositeDirectionIcon;
    bool isSingleHand = true, isUseVivrate = false, isLeftSightBead = false, curissame = true;

    void ChangeOperMod(bool single);
    void UserVibrate();
    void UserLeftSightBead();
    void RefreshDirection();
    void Makesure() override;
    static void describe(engine::TypeBuilder<SetControlMaxWindow>& t);

protected:
    void refresh() override;
};

// Picture quality: high quality and the increased quality on top.
class SetPicQAMaxWindow : public SetSubWindow {
public:
    engine::Ref<engine::ui::Image> QA1IsonIcon, QA2IsonIcon;
    bool ishigh = false, isQAIncreas = false;

    void ChangeQA();
    void ChangeQAIncreas();
    void Makesure() override;
    static void describe(engine::TypeBuilder<SetPicQAMaxWindow>& t);

protected:
    void refresh() override;
};

// Other settings: showing the player's location.
class SetOtherMaxWindow : public SetSubWindow {
public:
    engine::Ref<engine::ui::Image> ShowSelfIsonIcon;
    bool isShowSelf = true, isShowSelfOld = true;

    void ShowSelf();
    void Makesure() override;
    static void describe(engine::TypeBuilder<SetOtherMaxWindow>& t);

protected:
    void refresh() override;
};

}  // namespace game
