/*
 * Enters the components of the game UI in the engine's type registry, one add call for each class.
 * The string is the name a template uses and the template argument is the C++ type behind it, so
 * this list is where the two are tied together. The long run of includes is there because the
 * calls name the classes. Registration is one straight pass without conditions, and the function
 * keeps no state of its own.
 */
#include "ui/GameUiTypes.h"

#include "engine/TypeRegistry.h"
#include "ui/AutoPanelWidth.h"
#include "ui/CDComponent.h"
#include "ui/CardUI.h"
#include "ui/CardsPanel.h"
#include "ui/ContentTitleWindow.h"
#include "ui/CostNotice.h"
#include "ui/DownUpMsgManager.h"
#include "ui/DragDamp.h"
#include "ui/DragItem.h"
#include "ui/FollowScrollRect.h"
#include "ui/FollowTarget.h"
#include "ui/FunctionWindow.h"
#include "ui/GameObjectEventHelper.h"
#include "ui/GetItem.h"
#include "ui/GetItemsWindow.h"
#include "ui/ImageSP.h"
#include "ui/ImpClickEvent.h"
#include "ui/InformWindow.h"
#include "ui/InputFieldHelper.h"
#include "ui/IprefabScript.h"
#include "ui/ItemBuyRunCountBtn.h"
#include "ui/ItemPanel.h"
#include "ui/LoadLevelPanel.h"
#include "ui/LocalizedText.h"
#include "ui/MaxWindow.h"
#include "ui/MessageContainer.h"
#include "ui/MessagePop.h"
#include "ui/MoveScorllView.h"
#include "ui/MutiCircleSlider.h"
#include "ui/NoticeManager.h"
#include "ui/OpenWindow.h"
#include "ui/PointAnywhere.h"
#include "ui/PropertyBindCompnent.h"
#include "ui/PrtXLine.h"
#include "ui/ResLoading.h"
#include "ui/ReviewStateCallback.h"
#include "ui/Rotate.h"
#include "ui/RotationTween.h"
#include "ui/ScrollPageHelper.h"
#include "ui/ScrollSelectControl.h"
#include "ui/ScrollSelectVTest.h"
#include "ui/ShowContentWindow.h"
#include "ui/ShowSelf.h"
#include "ui/SliderSP.h"
#include "ui/TextHelper.h"
#include "ui/TextSP.h"
#include "ui/TimeNotice.h"
#include "ui/TipHelper.h"
#include "ui/TransRotation.h"
#include "ui/TransformHelper.h"
#include "ui/UIAdsorptionDragable.h"
#include "ui/UIAvatar.h"
#include "ui/UIComponentHelper.h"
#include "ui/UIFollow3D.h"
#include "ui/UIManager.h"
#include "ui/UINoticeBase.h"
#include "ui/UIRoot.h"
#include "ui/UITimeTick.h"
#include "ui/UITop.h"
#include "ui/UITweenRotate.h"
#include "ui/UITweenRunner.h"
#include "ui/UIWifiManager.h"
#include "ui/WIFI.h"
#include "ui/Window.h"
#include "ui/WindowCache.h"

namespace game {

// To add a component, include its header and add a call here. Each string repeats its class name
// letter for letter, odd spellings included. Templates refer to these strings, so when a class is
// renamed its string has to stay, or the templates have to change with it.
void registerGameUiTypes(engine::TypeRegistry& types) {
    types.add<Window>("Window");
    types.add<MaxWindow>("MaxWindow");
    types.add<InformWindow>("InformWindow");
    types.add<ResLoading>("ResLoading");
    // The window and its two row types are separate components, all declared in FunctionWindow.h.
    // The rows come from templates of their own, at FunctionWindow::kTextItem and kBtnItem.
    types.add<FunctionWindow>("FunctionWindow");
    types.add<FunctionTextItem>("FunctionTextItem");
    types.add<FunctionBtnItem>("FunctionBtnItem");
    types.add<TipHelper>("TipHelper");
    types.add<ContentPop>("ContentPop");
    types.add<LoadLevelPanel>("LoadLevelPanel");
    types.add<UIManager>("UIManager");
    types.add<UIRoot>("UIRoot");
    // This is the name of the component type. The window itself is opened under
    // GetItemsWindow::kWindowName, which is "GetItemWindow", without the s, so the two strings are
    // not interchangeable.
    types.add<GetItemsWindow>("GetItemsWindow");
    // GetItem::fillRows looks for this component on each row it makes and stops filling when a row
    // lacks it.
    types.add<GetItem>("GetItem");
    types.add<MessageContainer>("MessageContainer");
    types.add<MessagePop>("MessagePop");
    // Each variant is a class with an entry of its own, told apart by the suffix.
    types.add<PropertyBindCompnent_Bool>("PropertyBindCompnent_Bool");
    types.add<PropertyBindCompnent_Float>("PropertyBindCompnent_Float");
    types.add<PropertyBindCompnent_Int>("PropertyBindCompnent_Int");
    types.add<PropertyBindCompnent_String>("PropertyBindCompnent_String");
    types.add<WIFI>("WIFI");
    types.add<UIWifiManager>("UIWifiManager");
    types.add<ReviewStateCallback>("ReviewStateCallback");
    types.add<WindowCache>("WindowCache");
    types.add<DownUpMsgManager>("DownUpMsgManager");
    types.add<DownUpShowMod>("DownUpShowMod");
    types.add<ContentTitleWindow>("ContentTitleWindow");
    types.add<OpenWindow>("OpenWindow");
    types.add<CostNotice>("CostNotice");
    types.add<ShowContentWindow>("ShowContentWindow");
    types.add<UITweenRunner>("UITweenRunner");
    types.add<UITweenRotate>("UITweenRotate");
    types.add<RotationTween>("RotationTween");
    types.add<Rotate>("Rotate");
    types.add<ItemPanel>("ItemPanel");
    types.add<IprefabScript>("IprefabScript");
    types.add<ItemBuyRunCountBtn>("ItemBuyRunCountBtn");
    types.add<CardUI>("CardUI");
    types.add<CardsPanel>("CardsPanel");
    types.add<CDComponent>("CDComponent");
    types.add<TimeNotice>("TimeNotice");
    types.add<UINoticeBase>("UINoticeBase");
    types.add<UITop>("UITop");
    types.add<ScrollPageHelper>("ScrollPageHelper");
    types.add<ScrollSelectControl>("ScrollSelectControl");
    types.add<ScrollSelectControlV>("ScrollSelectControlV");
    types.add<TextSP>("TextSP");
    // ImageSP is an engine image as well; its describe only inherits what engine::ui::Image
    // describes.
    types.add<ImageSP>("ImageSP");
    types.add<SliderSP>("SliderSP");
    types.add<UISliderRun>("UISliderRun");
    types.add<UITimeTick>("UITimeTick");
    types.add<TransformHelper>("TransformHelper");
    types.add<TransRotation>("TransRotation");
    // This type and the next two share one header. Setactivefalse has a capital S as a type, while
    // its method is registered in lower case.
    types.add<GameObjectEventHelper>("GameObjectEventHelper");
    types.add<Setactivefalse>("Setactivefalse");
    types.add<FinishAniPop>("FinishAniPop");
    types.add<PointAnywhere>("PointAnywhere");
    types.add<PrtXLine>("PrtXLine");
    types.add<TextHelper>("TextHelper");
    types.add<TextColorChange>("TextColorChange");
    types.add<UISort>("UISort");
    types.add<UIAdsorptionDragable>("UIAdsorptionDragable");
    types.add<MoveScorllView>("MoveScorllView");
    types.add<FollowScrollRect>("FollowScrollRect");
    types.add<FollowTarget>("FollowTarget");
    types.add<UIFollow3D>("UIFollow3D");
    types.add<UIAvatar>("UIAvatar");
    types.add<NoticeManager>("NoticeManager");
    types.add<MutiCircleSlider>("MutiCircleSlider");
    types.add<AutoPanelWidth>("AutoPanelWidth");
    types.add<ScrollSelectVTest>("ScrollSelectVTest");
    types.add<ShowSelf>("ShowSelf");
    types.add<DragItem>("DragItem");
    types.add<DragDamp>("DragDamp");
    types.add<InputFieldHelper>("InputFieldHelper");
    // GameEventParam, which the entries of this component's event list point to, is a plain struct
    // and has no entry here.
    types.add<ImpClickEvent>("ImpClickEvent");
    types.add<UIComponentHelper>("UIComponentHelper");
    types.add<LocalizedText>("LocalizedText");
}

}  // namespace game
