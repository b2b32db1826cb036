/*
 * Both kinds of box go through one helper that builds a QMessageBox on the stack and blocks in
 * exec() until the box is closed.
 */
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
    box.exec();
}

} // namespace

void DialogMessageBoxes::Inform(const QString& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void DialogMessageBoxes::ShowError(const QString& text) {
    ShowBox(QMessageBox::Critical, text);
}

} // namespace platform
