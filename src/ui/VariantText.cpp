/*
 * Converts database values to Qt text for the screen, and Qt text to UTF-8 for the database layer.
 */
#include "ui/VariantText.h"

namespace zelor::ui {

QString toQString(const db::Variant& value)
{
    return QString::fromStdString(value.toString());
}

std::string toStd(const QString& text)
{
    return text.toUtf8().toStdString();
}

}  // namespace zelor::ui
