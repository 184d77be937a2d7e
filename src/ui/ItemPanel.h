#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace engine

namespace game {

class LuaFunction;
class LuaTable;
class ScrollSelectControl;
using PanelData = std::vector<std::any>;

// Fills a list from pooled items, one per data element: names them "item&<i>", lays them out, asks
// each to show its element and reuses the shown items on a refresh. With `onlyShowOnePage` it shows
// a page at a time as the view reaches its end and then asks its owner for more.
class ItemPanel : public engine::Component {
public:
    enum class Pivot { Horizontal = 0, Vertical = 1 };
    static constexpr const char* itemSlotName = "item&";
    static constexpr int callMaxTime = 10;

    int cellWidth = 0;
    int cellHeight = 0;
    Pivot pivot() const { return static_cast<Pivot>(pivot_); }
    void setPivot(Pivot p) { pivot_ = static_cast<int>(p); }
    bool autoLayout = true;
    engine::Ref<engine::ui::ScrollRect> itpScr;
    bool canRefresh = false;
    std::string curPrefabPath;
    engine::ui::RectTransform* mTrans_ = nullptr;
    int defaultSelectIdx = -1;
    std::vector<engine::Ref<ObjectCache>> itemList;
    std::shared_ptr<PanelData> itemDatas;  // the caller's list itself
    float callBottomCallbackTime = 0;
    bool onlyShowOnePage = false;
    // The data indexes of the first and the last item shown; -1 while nothing is.
    int curTopIdx = -1;
    int curLastIdx = -1;
    int pageCount = 10;
    CallbackRetBool toBottomCallback;
    engine::Ref<ScrollSelectControl> scrollSelectControl;
    engine::Ref<engine::GameObject> preloadItemObj;
    bool _isInit = false;
    bool loadingNextPart = false;
    // The script object that implements this list, kept here for scripts; the panel never calls it.
    std::shared_ptr<LuaTable> luaImp;

    // A null data list is not a list: ArgumentError.
    void itpRefreshItem(std::shared_ptr<PanelData> datas, const std::string& key, Callback<> completion,
                        int selectIdx = -1, bool isAdd = false, bool isHoldPosition = false);
    // The script form: the table's array elements as the data (script values), the template through the
    // script-side template loader unless it is the one remembered; the function is called with no
    // arguments on completion, then both references are released.
    void itpLuaRefreshItem(std::shared_ptr<LuaTable> datas, std::string bundle, const std::string& asset,
                           std::shared_ptr<LuaFunction> function, int selectIdx = -1, bool isAdd = false,
                           bool isHoldPosition = false);
    void itmPushRereshItemsToEnd(const PanelData& more);
    void itpRefreshStop();
    void itpSelectItem(int index);
    void itmClean();
    // The page step, run on every value change of the scroll view (normalized position).
    void itpOnScrollChanged(glm::vec2 position);

    void Awake() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<ItemPanel>& t);

private:
    using Report = std::function<void()>;
    void refresh(const PanelData& page, const std::string& key, Report done);
    void addOne(const PanelData& page, const std::string& key, Report done);
    void appendPage(const PanelData& page, const std::string& key, Report done);
    engine::GameObject* loadTemplate(const std::string& key, bool useRemembered);
    ObjectCache* newItem(engine::GameObject* templ, int index, int layoutIndex, bool layout);
    void refreshItem(ObjectCache& item, const std::any& value);
    void storeFromEnd(std::size_t keep);
    void cacheRect();
    engine::Routine reportAtEndOfFrame(Report done, bool select, std::size_t pageSize);

    void luaFill(const std::shared_ptr<LuaTable>& datas, const std::string& asset,
                 const std::shared_ptr<LuaFunction>& function, int selectIdx, bool isAdd,
                 bool isHoldPosition);

    int pivot_ = 0;  // a Pivot, kept as its number for templates
    // Counts fills and stops, so a script fill whose template arrives after a newer fill or a stop
    // does not run.
    std::uint64_t fillSerial_ = 0;
    std::uint64_t scrollListener_ = 0;
};

}  // namespace game
