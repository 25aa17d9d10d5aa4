#include "core/FormatSettings.h"
#include "support/ModalDriver.h"
#include "support/RecordingSoundPlayer.h"
#include "ui/TNumEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using zelor::test::pressKey;
using zelor::ui::TNumEdit;

namespace {

// The production screen's separators: "." for decimals, "," for thousands.
class TNumEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = zelor::formatoModulo();
        zelor::formatoModulo().decimalSeparator = '.';
        zelor::formatoModulo().thousandSeparator = ',';
        layout = new QVBoxLayout(&window);
        edit = new TNumEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    void TearDown() override { zelor::formatoModulo() = saved; }

    void type(const QString& keys)
    {
        for (QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    }

    zelor::FormatSettings saved;
    QWidget window;
    QVBoxLayout* layout = nullptr;
    TNumEdit* edit = nullptr;
    QLineEdit* other = nullptr;
    zelor::test::RecordingSoundPlayer sounds;
};

TEST_F(TNumEditTest, ReadsOnlyDigitsAndTheFirstSeparator)
{
    struct Case { const char* text; double value; };
    for (const Case c : {Case{"1.234,5", 1.2345}, Case{"", 0}, Case{"-12.500", -12.5}, Case{"-0.000", 0},
                         Case{"1,234,567.891", 1234567.891}, Case{"ab12c", 12}}) {
        edit->setText(c.text);
        EXPECT_DOUBLE_EQ(edit->Value(), c.value) << c.text;
    }
}

TEST_F(TNumEditTest, TypingInAFullDecimalPartOverwritesTheLastDigit)
{
    edit->setDecimals(3);
    edit->setFocus();
    edit->setText("12.345");
    edit->setCursorPosition(5);  // between 4 and 5
    type("9");
    EXPECT_EQ(edit->text(), "12.349");
    EXPECT_EQ(edit->cursorPosition(), 6);
    type("1");
    EXPECT_EQ(edit->text(), "12.349") << "at the end of a full decimal part a digit is refused";
    EXPECT_EQ(sounds.beeps, 1);
}

TEST_F(TNumEditTest, MinusTogglesTheSignButNeverOfZero)
{
    edit->setDecimals(3);
    edit->setFocus();
    edit->setText("12.500");
    edit->setCursorPosition(2);
    type("-");
    EXPECT_EQ(edit->text(), "-12.500");
    EXPECT_EQ(edit->cursorPosition(), 3) << "the caret keeps its place among the digits";
    type("-");
    EXPECT_EQ(edit->text(), "12.500");
    edit->setText("0.000");
    edit->setCursorPosition(1);
    type("-");
    EXPECT_EQ(edit->text(), "0.000");
    edit->setText("-5.000");
    edit->setCursorPosition(0);
    type("7");
    EXPECT_EQ(edit->text(), "-5.000") << "nothing before the minus sign";
}

TEST_F(TNumEditTest, SeparatorsFollowTheDecimals)
{
    edit->setDecimals(0);
    edit->setFocus();
    edit->setText("12");
    edit->setCursorPosition(2);
    type(".");
    type(",");
    EXPECT_EQ(edit->text(), "12");
    EXPECT_EQ(sounds.beeps, 2);

    edit->setDecimals(2);
    edit->setText("12.50");
    edit->setCursorPosition(0);
    type(",");  // already has one: the caret jumps after it
    EXPECT_EQ(edit->cursorPosition(), 3);
    edit->setText("12345");
    edit->setCursorPosition(1);
    type(".");  // more than two characters follow: cut to two
    EXPECT_EQ(edit->text(), "1.23");
    type("x");
    EXPECT_EQ(edit->text(), "1.23");
}

TEST_F(TNumEditTest, FocusShowsTheFixedTextAndLeavingOutOfRangeKeepsIt)
{
    edit->setDecimals(3);
    edit->setValue(1234.5);
    EXPECT_EQ(edit->text(), "1234.500");
    EXPECT_EQ(edit->textoFormatado(), "1,234.500");
    edit->setShowSeparator(false);
    EXPECT_EQ(edit->textoFormatado(), "1234.500");

    edit->MinValue = 1;
    edit->MaxValue = 10;
    edit->setValue(11);
    edit->setFocus();
    ASSERT_TRUE(zelor::test::waitUntil([&] { return edit->hasFocus(); }));
    EXPECT_TRUE(edit->hasSelectedText());
    other->setFocus();
    ASSERT_TRUE(zelor::test::waitUntil([&] { return edit->hasFocus(); }, 2000)) << "the focus stays while out of range";
    EXPECT_EQ(sounds.beeps, 1);

    int called = 0;
    edit->OnOutOfRange = [&](TNumEdit&) { ++called; };
    other->setFocus();
    zelor::test::waitUntil([&] { return edit->hasFocus(); }, 2000);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(sounds.beeps, 1);

    edit->setValue(7);
    other->setFocus();
    zelor::test::waitUntil([] { return false; }, 100);
    EXPECT_TRUE(other->hasFocus());
    (void)edit->grab();  // paints without the focus
}

}  // namespace
