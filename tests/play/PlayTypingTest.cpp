#include "play/PlayTyping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine_ui/UiFixture.h"

using namespace engine::ui;

namespace {

class PlayTyping : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image* box = image(canvas(), "Name", {300, 50}, {1, 1, 1, 1});
        field = box->gameObject()->AddComponent<InputField>();
        field->onEndEdit.AddListener(
            [&](const engine::Argument& a) { ended.push_back(std::get<std::string>(a)); });
        frame();
    }
    InputField* field = nullptr;
    std::vector<std::string> ended;
};

TEST_F(PlayTyping, ReplacesWhatTheFieldHeldAndEndsTheEditOnce) {
    field->setText("old name");
    game::typeInto(*field, "Tänk");
    EXPECT_EQ(field->text(), "Tänk");
    EXPECT_EQ(ended, std::vector<std::string>{"Tänk"});
    EXPECT_FALSE(field->isFocused());

    game::typeInto(*field, "");  // typing nothing leaves the field empty
    EXPECT_EQ(field->text(), "");
}

TEST_F(PlayTyping, TypedCharactersMeetTheLimitAndTheHookAsIfTheFieldWereEmpty) {
    field->setCharacterLimit(4);
    field->setText("abcd");
    std::vector<int> indexes;
    field->onValidateInput = [&](const std::string&, int index, char32_t added) {
        indexes.push_back(index);
        return added;
    };
    game::typeInto(*field, "xyz12");
    EXPECT_EQ(field->text(), "xyz1");  // the old text took none of the limit
    EXPECT_EQ(indexes.front(), 0);
}

}  // namespace
