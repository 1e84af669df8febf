/*
 * Shows Qt's colour and font dialogs and converts between their types and the program's own; a
 * cancelled dialog gives an empty optional.
 */
#include "platform/qt/QtChoiceDialogs.h"

#include "platform/qt/Colour.h"

#include <QColorDialog>
#include <QFontDialog>

namespace tukan {

std::optional<std::uint32_t> QtChoiceDialogs::ChooseColour(std::uint32_t initial) {
    const QColor chosen = QColorDialog::getColor(ColourFromSetting(initial), parent_);
    if (!chosen.isValid()) return std::nullopt;
    // Red takes the lowest byte, then green, then blue: red 255, green 128, blue 0 gives 255 + 128
    // * 256 = 33023.
    return static_cast<std::uint32_t>(chosen.red()) | (static_cast<std::uint32_t>(chosen.green()) << 8) |
           (static_cast<std::uint32_t>(chosen.blue()) << 16);
}

std::optional<FontChoice> QtChoiceDialogs::ChooseFont(const FontChoice& initial, FontKind kind) {
    QFont preset(QString::fromStdString(initial.Name));
    if (initial.Size > 0) preset.setPointSizeF(initial.Size);
    QFontDialog::FontDialogOptions options;
    if (kind == FontKind::Printer) options = QFontDialog::ScalableFonts | QFontDialog::DontUseNativeDialog;
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, preset, parent_, QString(), options);
    if (!ok) return std::nullopt;
    // A font sized in pixels reports a point size of -1, so 10 stands in for it.
    return FontChoice{chosen.family().toStdString(), chosen.pointSizeF() > 0 ? chosen.pointSizeF() : 10};
}

} // namespace tukan
