#include "platform/Dispatch.h"

#include "platform/Error.h"
#include "platform/MessageBoxes.h"

#include <QCoreApplication>

namespace platform {

void Dispatch(MessageBoxes& boxes, const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const Error& error) {
        boxes.ShowError(error.Text() + QLatin1Char('.'));
    } catch (const std::exception& error) {
        boxes.ShowError(QString::fromLocal8Bit(error.what()) + QLatin1Char('.'));
    } catch (...) {
        boxes.ShowError(QCoreApplication::translate("Errors", "Unknown error."));
    }
}

} // namespace platform
