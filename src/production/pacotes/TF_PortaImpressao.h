#pragma once

#include "ui/TF_Single_Form5.h"

#include <QString>

#include <filesystem>
#include <optional>

class QComboBox;
class QToolButton;

namespace zelor::production {

// The printer port file of the graphic packages: "PORT.INI" in the station user's configuration
// folder ("zelor" under the user's configuration location), one line "[PORTA] " and the port.
std::filesystem::path arquivoPortaImpressao();
// The port of the file: its first line from the eighth character on, trimmed (empty when the line
// is shorter); nothing when there is no file.
std::optional<QString> lePortaImpressao();
// Replaces the file with the one line for the port; throws when it cannot be written.
void gravaPortaImpressao(const QString& porta);

// "Porta Impressão": the printer port to which graphic files are sent.
class TF_PortaImpressao : public ui::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PortaImpressao(QWidget* parent = nullptr);

    QComboBox* cmbPorta = nullptr;   // the ports offered, or a destination typed
    QToolButton* B_OK = nullptr;     // "&OK"

    // "&OK": no port, an error and the dialog stays; otherwise the file is written and it closes.
    void B_OKClick();

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace zelor::production
