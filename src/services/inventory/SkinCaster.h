#pragma once
#include <memory>
#include <optional>
#include <string>

#include "net/GameMessage.h"
#include "net/PlayerModules.h"

namespace engine::ui {
class Image;
}

namespace game {

struct SkinInfo;

// The player's portrait skins, the one in use, and the skin purchase (7001) and use (7000).
class SkinCaster {
public:
    void gameLogin(const Records<protocol::Skin>& loginData);
    void gameLogout() { Init(); }
    void Init() { skinList_.clear(); }
    void skinlUpdate(const Records<protocol::Skin>& skinList);

    Records<protocol::Skin>& GetSkinList() { return skinList_; }
    std::shared_ptr<protocol::Skin> getSkin(const std::string& skinId) const;
    int skinGetLeftTime(const std::string& skinno) const;
    std::shared_ptr<protocol::Skin> getSkinCurUsing() const;
    // A portrait's skin icon: another player's skin row (`iswatch`), else the one in use; the image is
    // hidden until the icon arrives.
    void skinImageUpdate(engine::ui::Image* img, const std::shared_ptr<SkinInfo>& skifo2, bool iswatch) const;

    void sevBuySkinRequest(const std::string& shopid, int buytype);
    void sevUseSkinRequest(const std::string& sequence);
    static void sevBuySkinResponse(const std::optional<Bytes>& datas);
    static void sevUseSkinResponse(const std::optional<Bytes>& datas);

private:
    Records<protocol::Skin> skinList_;
};

}  // namespace game
