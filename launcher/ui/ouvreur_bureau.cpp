/*
 * Turns a local path into a file URL, passes it to the desktop and returns Qt's answer.
 */
#include "launcher/ui/ouvreur_bureau.h"

#include <QDesktopServices>
#include <QUrl>

bool OuvreurBureau::ouvre(const QString& chemin)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
}
