// Icon resources as Qt icons.
//
// Icon NNN is the scalable drawing ":/kalvex/icons/NNN.svg" together with
// its pixel drawings for 16, 32 and 48 pixels (":/kalvex/icons/NNN-16.png"
// and so on): those three sizes show the pixel drawings exactly, every other
// size (a large task bar entry, a screen with more pixels per point) is
// drawn from the scalable one, sharp at any size. A missing icon gives a
// null QIcon and says so once on the console.
#pragma once

#include "platform/afxwin.h"

#include <QIcon>

QIcon AfxLoadQtIcon(unsigned iconId);
// The icon a handle names; a null QIcon for no handle.
QIcon AfxQtIcon(HICON icon);
