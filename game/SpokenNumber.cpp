#include "game/SpokenNumber.h"

#include "app/TextContexts.h"
#include "game/rules/GameState.h"
#include "game/rules/NumberLayout.h"

QString DrawnNumberSaid(std::int32_t number) {
    if (number == ZeroNumber)
        //: The zero, drawn.
        return texts::Announcements::tr("zero");
    if (layout::IsRed(number))
        //: A red number drawn: %1 is the number.
        return texts::Announcements::tr("%1 red").arg(number);
    //: A black number drawn: %1 is the number.
    return texts::Announcements::tr("%1 black").arg(number);
}
