#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace zelor {

// How code without widgets (device routines, the label generator, database helpers) reaches the
// operator. The module implements it with the station's real dialogs; tests replace it with a
// recording implementation that gives scripted answers without a modal loop. Texts are the
// operator's texts, already translated, in UTF-8.
class OperatorPrompts {
public:
    virtual ~OperatorPrompts() = default;

    // The large red standard message (ExibeMensagemPadrao): text, font size, and whether the
    // error sound plays.
    virtual void standardMessage(std::string_view text, int fontSize, bool errorSound) = 0;

    // The shared label message dialog. A setting left empty keeps what the previous caller set
    // on the shared dialog.
    enum class LabelButton { Ok = 1, Yes = 6, No = 7 };
    struct LabelMessage {
        std::optional<std::string> panelText;
        std::optional<std::string> topLabel;
        std::optional<int> panelFontSize;
        std::optional<unsigned> panelFontColor;  // 0xRRGGBB
        bool showOk = true;
        bool showYes = false;
        bool showNo = false;
    };
    // Shows it modally and answers the button pressed.
    virtual LabelButton labelMessage(const LabelMessage& message) = 0;

    // A standard message box with its icon and buttons.
    enum class BoxKind { Information, Warning, Error };
    enum class BoxButtons { Ok, OkCancel };
    enum class BoxAnswer { Ok, Cancel };
    // caption: the window's title; empty for the application's.
    virtual BoxAnswer messageBox(BoxKind kind, std::string_view text, BoxButtons buttons,
                                 std::string_view caption = {}) = 0;

    // A Yes/No question; true for Yes.
    virtual bool askYesNo(std::string_view text) = 0;

    enum class Sound { Error, Alert, Confirmation, Beep };
    virtual void playSound(Sound sound) = 0;

    // An error that no step expected and that ended the work in hand (a label run): shown in the
    // module's error dialog where one is installed; here, where none can be shown, as the
    // standard message at size 20 with the error sound.
    virtual void unexpectedError(const std::exception& error);
};

// The module-wide prompts. Until the module installs its dialogs there is none, and asking for
// it is an error that names the missing piece.
void setOperatorPrompts(OperatorPrompts* prompts);
OperatorPrompts& operatorPrompts();
bool hasOperatorPrompts();

}  // namespace zelor
