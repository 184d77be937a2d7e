#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ExpressionValue.h"

namespace game::protocol {
class ResponseBase;
}  // namespace game::protocol

namespace game {

// The failure popup of server responses and the evaluation of the formulas stored in the game data.
struct HelperFormulas {
    // Parameter names and values in the order the caller filled them.
    using FormulaParams = std::vector<std::pair<std::string, std::string>>;

    // What the modal inform window is opened with.
    struct InformWindowRequest {
        std::string msgText;
        std::string btnText;
        bool isUseAnimat = true;
        bool isCloseBtn = false;
        bool isTur = false;
        bool isshowtime = false;
        std::int64_t waittime = 0;
        std::string closeStr;
        int uiOrder = -1;
        bool updateIfExit = false;
    };

    // UIManager::UIMShowInformWindow (no button or close action). Unset: the text goes out as the
    // EVT_UI_MESSAGE_POP toast instead, so the player still sees the failure.
    static inline std::function<void(const InformWindowRequest&)> showInformWindow;

    // Logs the failure of a response and shows the localised text of "function_{act}_{code}", filled
    // with the response's params: in the modal inform window, or as a toast when `ModelMsgType` is false.
    static void hlpResponseError(const protocol::ResponseBase& responseBase, bool ModelMsgType);

    // The value of a formula: a JSON lookup table when the text holds "{", else an expression whose
    // parameter names are replaced by their values. Raises when the text is missing or the result is
    // not a double.
    static double hlpExpression(std::optional<std::string_view> formulaString,
                                const FormulaParams& formulaParams);

    // The evaluator's raw result of the text as it stands.
    static ExpressionEvaluation::Value hlpGetRresultWithFormula(std::string_view formulaString);

    // Connects the configuration table's formula getters to these operations (done once at start-up
    // by a static initialiser; callable again, for instance after a test replaced the hook).
    static void installDataFormulaEvaluator();

    // The formula with each parameter name replaced by its value. Where names overlap at one place the
    // longest name wins ("LVMAX" is not read as "LV" followed by "MAX"), and a substituted value is
    // not searched again.
    static std::string substituteParameters(std::string_view formula, const FormulaParams& params);
};

}  // namespace game
