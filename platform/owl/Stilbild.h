#pragma once
// A standard icon of the style that is read when it is first drawn or measured, for a control
// of the first window that does not show it at once: the first picture read makes Qt look for
// and load every picture plugin (TApplication.cpp).

#include <QIcon>
#include <QStyle>

QIcon StilbildBeimZeichnen(const QStyle* stil, QStyle::StandardPixmap bild);
