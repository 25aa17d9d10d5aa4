/*
 * Tests the numeric line edit under the separators set in SetUp. The tests cover how Value reads
 * text, how typed keys edit digits, sign and decimal separator, what Backspace and Delete remove,
 * how Enter and Escape reach a dialog, how the focus is held while the value is out of range, and
 * how the formatted value is painted without focus. Keys go in as real press and release events,
 * and the refusals are counted in sounds.beeps.
 */
#include "core/FormatSettings.h"
#include "support/ModalDriver.h"
#include "support/RecordingSoundPlayer.h"
#include "ui/TNumEdit.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using zelor::ui::TNumEdit;

namespace {

// The production screen's separators: "." for decimals, "," for thousands.
class TNumEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // formatoModulo is shared global state, so a copy is kept and TearDown puts it back for
        // the tests that follow.
        saved = zelor::formatoModulo();
        zelor::formatoModulo().decimalSeparator = '.';
        zelor::formatoModulo().thousandSeparator = ',';
        layout = new QVBoxLayout(&window);
        edit = new TNumEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        // Focus calls only take effect on widgets in the active window.
        QApplication::setActiveWindow(&window);
    }
    void TearDown() override { zelor::formatoModulo() = saved; }

    // A key as the keyboard sends it: its code and the text it types.
    static void key(QWidget* w, int code, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
    // Printable characters: the key code of an ASCII character is its upper-case code.
    void type(const QString& keys)
    {
        // For example, type("9") sends code Qt::Key_9 with text "9", and "x" sends Qt::Key_X with
        // text "x".
        for (QChar c : keys) key(edit, c.toUpper().unicode(), QString(c));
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
    // Commas are skipped and "." is the decimal point: "1.234,5" gives 1.2345, "1,234,567.891"
    // gives 1234567.891. Letters are skipped ("ab12c" gives 12), and empty text gives 0.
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
    // The caret is now at 6, the end of a full three-digit decimal part, so this digit is refused
    // with one beep.
    type("1");
    EXPECT_EQ(edit->text(), "12.349") << "at the end of a full decimal part a digit is refused";
    EXPECT_EQ(sounds.beeps, 1);
}

TEST_F(TNumEditTest, MinusTogglesTheSignButNeverOfZero)
{
    edit->setDecimals(3);
    edit->setFocus();
    edit->setText("12.500");
    // The caret after "12" moves to 3 once the minus is put in front.
    edit->setCursorPosition(2);
    type("-");
    EXPECT_EQ(edit->text(), "-12.500");
    EXPECT_EQ(edit->cursorPosition(), 3) << "the caret keeps its place among the digits";
    type("-");
    EXPECT_EQ(edit->text(), "12.500");
    edit->setText("0.000");
    edit->setCursorPosition(1);
    // Zero never gets a sign: the minus on "0.000" changes nothing.
    type("-");
    EXPECT_EQ(edit->text(), "0.000");
    edit->setText("-5.000");
    edit->setCursorPosition(0);
    type("7");
    EXPECT_EQ(edit->text(), "-5.000") << "nothing before the minus sign";
}

TEST_F(TNumEditTest, SeparatorsFollowTheDecimals)
{
    // With no decimals both "." and "," are refused, one beep each.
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
    // "12345" with the caret after "1" becomes "1.2345", which is cut to the two decimals as
    // "1.23".
    type(".");  // more than two characters follow: cut to two
    EXPECT_EQ(edit->text(), "1.23");
    type("x");
    EXPECT_EQ(edit->text(), "1.23");
}

TEST_F(TNumEditTest, BackspaceAndDeleteEditTheText)
{
    edit->setDecimals(3);
    edit->setFocus();
    edit->setText("12.345");
    edit->setCursorPosition(6);
    key(edit, Qt::Key_Backspace, "\b");
    EXPECT_EQ(edit->text(), "12.34") << "Backspace at the end of a full decimal part goes through";
    edit->setCursorPosition(2);
    key(edit, Qt::Key_Backspace, "\b");
    // The caret at 2 in "12.34" removes the "2".
    EXPECT_EQ(edit->text(), "1.34");
    edit->setCursorPosition(0);
    key(edit, Qt::Key_Delete, "\x7f");
    // Delete at 0 removes the "1" and leaves ".34", with no zero put back in front.
    EXPECT_EQ(edit->text(), ".34");
    edit->setText("12.345");
    edit->setCursorPosition(5);  // inside a full decimal part
    key(edit, Qt::Key_Delete, "\x7f");
    // Delete at 5 removes the last decimal digit, and no beep sounds for any of these edits.
    EXPECT_EQ(edit->text(), "12.34");
    EXPECT_EQ(sounds.beeps, 0);
}

// Enter and Escape typed in the field reach the dialog: Enter its default button, Escape Cancel.
TEST_F(TNumEditTest, EnterAndEscapeReachTheDialog)
{
    struct Case { int code; const char* text; QDialog::DialogCode result; };
    for (const Case c : {Case{Qt::Key_Return, "\r", QDialog::Accepted}, Case{Qt::Key_Enter, "\r", QDialog::Accepted},
                         Case{Qt::Key_Escape, "\x1b", QDialog::Rejected}}) {
        SCOPED_TRACE(c.code);
        QDialog dialog;
        auto* campo = new TNumEdit(&dialog);
        auto* ok = new QPushButton("OK", &dialog);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        auto* l = new QVBoxLayout(&dialog);
        l->addWidget(campo);
        l->addWidget(ok);
        // The default result is Rejected, so -1 keeps the Escape case from passing without the key
        // doing anything.
        dialog.setResult(-1);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        campo->setFocus();
        key(campo, c.code, c.text);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.result);
    }
    EXPECT_EQ(sounds.beeps, 0);
}

// Counts the focus a widget receives.
class ContaFoco : public QObject {
public:
    int entradas = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Counts FocusIn only and returns false, so the event still reaches the widget.
        if (event->type() == QEvent::FocusIn) ++entradas;
        return false;
    }
};

TEST_F(TNumEditTest, LeavingOutOfRangeKeepsTheFocusWithoutTheExitEvent)
{
    edit->setDecimals(3);
    edit->MinValue = 1;
    edit->MaxValue = 10;
    // 11 is above MaxValue, so the field starts out of range.
    edit->setValue(11);
    int saidas = 0;
    QObject::connect(edit, &QLineEdit::editingFinished, [&] { ++saidas; });
    ContaFoco foco;
    other->installEventFilter(&foco);
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_TRUE(edit->hasSelectedText());

    other->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(edit->hasFocus()) << "the focus stays while out of range";
    EXPECT_TRUE(edit->hasSelectedText());
    // The mouse attempt and this Tab are each refused with a beep, which makes two.
    key(edit, Qt::Key_Tab, "\t");
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(sounds.beeps, 2);
    int called = 0;
    // Once set, the handler is called in place of the beep and receives the edit itself.
    edit->OnOutOfRange = [&](TNumEdit&) { ++called; };
    other->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(called, 1);
    EXPECT_EQ(sounds.beeps, 2) << "the handler replaces the beep";
    // A condition that never holds makes waitUntil run its full 50 ms before the counts are read.
    zelor::test::waitUntil([] { return false; }, 50);
    EXPECT_EQ(foco.entradas, 0) << "the other control never got the focus";
    EXPECT_EQ(saidas, 0) << "no exit event";

    // Back in range, the focus moves, editingFinished fires once, and the handler is not called
    // again.
    edit->setValue(7);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(foco.entradas, 1);
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(called, 1);
}

// The box around the text drawn inside the edit's frame (dark pixels).
QRect tinta(const QImage& imagem)
{
    // Skips a 4-pixel border so the frame is not counted, and unites every pixel darker than grey
    // 100. The result is empty when nothing dark is drawn.
    QRect caixa;
    for (int y = 4; y < imagem.height() - 4; ++y)
        for (int x = 4; x < imagem.width() - 4; ++x)
            if (qGray(imagem.pixel(x, y)) < 100) caixa |= QRect(x, y, 1, 1);
    return caixa;
}

TEST_F(TNumEditTest, WithoutTheFocusTheFormattedValueIsDrawnWhereTheAlignmentSays)
{
    edit->setDecimals(3);
    edit->setValue(1234.5);
    EXPECT_EQ(edit->text(), "1234.500");
    // text holds the bare value, and textoFormatado adds the thousands separator: 1234.5 with 3
    // decimals gives "1,234.500".
    EXPECT_EQ(edit->textoFormatado(), "1,234.500");
    // The wider field makes "left half" and "right half" clear apart.
    window.resize(400, window.height());
    // The formatted value is painted only without focus, so the focus moves away and the test
    // waits for it to do so.
    other->setFocus();
    ASSERT_TRUE(zelor::test::waitUntil([&] { return other->hasFocus(); }));

    const QRect comSeparador = tinta(edit->grab().toImage());
    ASSERT_FALSE(comSeparador.isEmpty()) << "text is drawn";
    EXPECT_GT(comSeparador.left(), edit->width() / 2) << "right-aligned";
    edit->setShowSeparator(false);
    EXPECT_EQ(edit->textoFormatado(), "1234.500");
    const QRect semSeparador = tinta(edit->grab().toImage());
    // Without the comma the drawn text must be narrower.
    EXPECT_LT(semSeparador.width(), comSeparador.width()) << "the thousands separator is drawn";

    edit->setAlignment(Qt::AlignLeft);
    const QRect esquerda = tinta(edit->grab().toImage());
    ASSERT_FALSE(esquerda.isEmpty());
    EXPECT_LT(esquerda.right(), edit->width() / 2) << "left-aligned";
    edit->setAlignment(Qt::AlignHCenter);
    const QRect centro = tinta(edit->grab().toImage());
    // The centre of the drawn text must fall within 8 pixels of the middle.
    EXPECT_NEAR(centro.center().x(), edit->width() / 2, 8) << "centred";
}

}  // namespace
