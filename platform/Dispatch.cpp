#include "platform/Dispatch.h"

#include "platform/Error.h"
#include "platform/MessageBoxes.h"

namespace platform {

void Dispatch(MessageBoxes& boxes, const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const Error& error) {
        boxes.ShowError(error.Text() + QLatin1Char('.'));
    } catch (const std::exception& error) {
        boxes.ShowError(QString::fromLocal8Bit(error.what()) + QLatin1Char('.'));
    } catch (...) {
        //: A failure of no known kind, shown in the error box.
        boxes.ShowError(ErrorTexts::tr("Unknown error."));
    }
}

} // namespace platform
