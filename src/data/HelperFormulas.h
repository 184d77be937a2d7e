#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ExpressionValue.h"
#include "data/UiService.h"

namespace game::protocol {
class ResponseBase;
}  // namespace game::protocol

namespace game {

// The failure popup of server responses and the evaluation of the formulas stored in the game data.
struct HelperFormulas {
    // Parameter names and values in the order the caller filled them.
    using FormulaParams = std::vector<std::pair<std::string, std::string>>;

    using InformWindowRequest = game::InformWindowRequest;

    // Logs the failure of a response and shows the localised text of "function_{act}_{code}", filled
    // with the response's params: in the modal inform window of the UI service, or as a toast when
    // `ModelMsgType` is false.
    static void hlpResponseError(const protocol::ResponseBase& responseBase, bool ModelMsgType);
    // The text that `hlpResponseError` shows for the response; empty when the languages have none.
    static std::string responseErrorText(const protocol::ResponseBase& responseBase);

    // The value of a formula: a JSON lookup table when the text holds "{", else an expression whose
    // parameter names are replaced by their values. Raises when the text is missing or the result is
    // not a double.
    static double hlpExpression(std::optional<std::string_view> formulaString,
                                const FormulaParams& formulaParams);

    // The evaluator's raw result of the text as it stands.
    static ExpressionEvaluation::Value hlpGetRresultWithFormula(std::string_view formulaString);

    // The data-formula evaluator of the configuration table: with parameters it substitutes them (or
    // reads the table form) and gives the resulting number's text form; with none (null) it evaluates
    // the text unchanged and gives the raw result's text form.
    static std::string evaluateDataFormula(std::string_view formula, const FormulaParams* params);

    // The formula with each parameter name replaced by its value. Where names overlap at one place the
    // longest name wins ("LVMAX" is not read as "LV" followed by "MAX"), and a substituted value is
    // not searched again.
    static std::string substituteParameters(std::string_view formula, const FormulaParams& params);
};

}  // namespace game
