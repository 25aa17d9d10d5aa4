#pragma once

#include "ui/TF_Single_Form5.h"

namespace zelor::production {

// The production screen. For now its window only: the screen's areas, state and handlers come
// with the production screen itself.
class TF_ImpressaoEtiquetas : public ui::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetas(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

}  // namespace zelor::production
