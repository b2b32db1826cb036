// The player's switch for reduced motion: a checkable item of the game's menu,
// just above Close, where a game keeps its settings when it has no menu of
// settings of its own.

#include "app/TextContexts.h"
#include "app/Unit1.h"
#include "platform/motion/MotionPreference.h"

#include <QAction>
#include <QMenu>

void TRoulette::AddReducedMotionItem() {
    auto* game = qobject_cast<QMenu*>(Leave1->parent());
    //: A menu item the player checks to keep the wheel still while it spins, for players whom
    //: flicker and motion trouble; the name the desktop gives such a setting, if it has one.
    ReducedMotion1 = new QAction(texts::Motion::tr("Reduced Motion"), game);
    ReducedMotion1->setCheckable(true);
    ReducedMotion1->setChecked(motion_->Reduced());
    game->insertAction(Leave1, ReducedMotion1);
    connect(ReducedMotion1, &QAction::triggered, this, Bind(&TRoulette::ReducedMotion1Click));
    connect(motion_, &platform::MotionPreference::Changed, ReducedMotion1, &QAction::setChecked);
}

// Qt has checked or unchecked the item already.
void TRoulette::ReducedMotion1Click() {
    motion_->Choose(ReducedMotion1->isChecked());
}
