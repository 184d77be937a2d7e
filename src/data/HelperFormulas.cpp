/*
 * Turns formula text into numbers or text, and failed server responses into messages for the
 * player. A formula holding "{" is read as a JSON table; other text has its parameter names
 * replaced and then runs through a fresh expression evaluator. A failure maps to a language key
 * built from act and code, and the pattern found there is filled with the response's params. No
 * state is kept between calls.
 */
#include "data/HelperFormulas.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "base/Services.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/ExpressionEvaluation.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "protocol/codec/envelopes.h"

namespace json = boost::json;

namespace game {

namespace {

// The first parameter's name picks the column and its value the cell; later parameters play no
// part. With LV = 3 first, {"LV":{"3":150}} gives 150. An absent column or cell counts as 0, while
// a malformed table raises.
double lookUpTable(std::string_view formula, const HelperFormulas::FormulaParams& params) {
    json::error_code ec;
    const json::value root = json::parse(formula, ec);
    if (ec) throw FormatError(fmt::format("Formula table is not JSON: {}", ec.message()));
    if (!root.is_object()) throw FormatError("Formula table is not a JSON object");
    // Tested after parsing, so a malformed table raises even without parameters.
    if (params.empty()) return 0;
    const auto& [name, value] = params.front();
    const json::value* column = root.as_object().if_contains(name);
    if (!column) return 0;
    if (!column->is_object())
        throw FormatError(fmt::format("Formula table member {} is not a JSON object", name));
    const json::value* cell = column->as_object().if_contains(value);
    if (!cell) return 0;
    const std::string text = HelperConversions::hlpTextForm(*cell);
    const auto number = HelperConversions::parseDouble(text);
    if (!number) throw FormatError(fmt::format("Formula table value is not a number: {}", text));
    return *number;
}

}  // namespace

std::string HelperFormulas::evaluateDataFormula(std::string_view formula, const FormulaParams* params) {
    // An empty list is not the same as null: it still takes the path that demands a double, while
    // null accepts a result of any kind.
    if (params) return ExpressionEvaluation::Value(hlpExpression(formula, *params)).toText();
    return hlpGetRresultWithFormula(formula).toText();
}

std::string HelperFormulas::responseErrorText(const protocol::ResponseBase& responseBase) {
    const std::string key =
        fmt::format("function_{}_{}", static_cast<std::int32_t>(responseBase.act()), responseBase.code());
    const std::string* pattern = Localization::Find(key);
    if (!pattern || pattern->empty()) {
        // Nothing to show; the key says which failure it was.
        engine::Debug::LogWarning("No text for the server failure " + key);
        return {};
    }
    return fillPlaceholders(*pattern, responseBase.params());
}

void HelperFormulas::hlpResponseError(const protocol::ResponseBase& responseBase, bool ModelMsgType) {
    // Logged before the text lookup, so a failure that has no text still leaves its act and code
    // in the log.
    Logger::Log(fmt::format("[ Server Got Failure] code id = {0}, msgKey = function_{1}_{0}",
                            responseBase.code(), static_cast<std::int32_t>(responseBase.act())),
                "white");
    const std::string text = responseErrorText(responseBase);
    if (text.empty()) return;
    if (ModelMsgType) {
        InformWindowRequest request;
        request.msgText = text;
        request.btnText = Localization::Get("ui_makesure", false);
        Services::current().get<UiService>().showInformWindow(request);
        return;
    }
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), text, false);
}

std::string HelperFormulas::substituteParameters(std::string_view formula, const FormulaParams& params) {
    std::string out;
    out.reserve(formula.size());
    for (std::size_t i = 0; i < formula.size();) {
        const std::pair<std::string, std::string>* best = nullptr;
        for (const auto& param : params) {
            const auto& name = param.first;
            // An empty name would match everywhere without moving i forward, and the loop would
            // not end. On equal lengths the earlier parameter stays.
            if (name.empty() || (best && best->first.size() >= name.size())) continue;
            if (formula.compare(i, name.size(), name) == 0) best = &param;
        }
        if (best) {
            out += best->second;
            i += best->first.size();
        } else {
            out += formula[i++];
        }
    }
    return out;
}

double HelperFormulas::hlpExpression(std::optional<std::string_view> formulaString,
                                     const FormulaParams& formulaParams) {
    if (!formulaString) throw ArgumentError("Value cannot be null. Parameter name: formulaString");
    // Tested on the raw text, so a table is parsed without substitution, which could rewrite its
    // keys.
    if (formulaString->find('{') != std::string_view::npos) return lookUpTable(*formulaString, formulaParams);
    ExpressionEvaluation::ExpressionEval eval;
    eval.Expression(substituteParameters(*formulaString, formulaParams));
    const ExpressionEvaluation::Value result = eval.Evaluate();
    // The test is for the exact kind: an integer result raises too instead of being converted.
    if (!result.is<double>())
        throw FormatError(fmt::format("Formula \"{}\" gives no number: {}", *formulaString, result.toText()));
    return result.as<double>();
}

ExpressionEvaluation::Value HelperFormulas::hlpGetRresultWithFormula(std::string_view formulaString) {
    ExpressionEvaluation::ExpressionEval eval;
    eval.Expression(formulaString);
    return eval.Evaluate();
}

}  // namespace game
