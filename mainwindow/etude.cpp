#include "mainwindow/etude.h"

Etude::Etude()
    : FeuillePropriétés(50, 2, 0, 0)
{
}
