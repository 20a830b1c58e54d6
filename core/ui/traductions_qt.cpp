#include "core/ui/traductions_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstalleTraductionsQt(QCoreApplication& application)
{
    // Une fois par application, même appelée deux fois.
    if (application.findChild<QTranslator*>(QStringLiteral("traductions_qt")))
        return true;
    auto* traducteur = new QTranslator(&application);
    traducteur->setObjectName(QStringLiteral("traductions_qt"));
    // « qt_fr » rassemble les catalogues des modules de Qt (base, multimédia…).
    const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale français(QLocale::French, QLocale::France);
    if (!traducteur->load(français, QStringLiteral("qt"), QStringLiteral("_"), dossier)
        && !traducteur->load(français, QStringLiteral("qtbase"), QStringLiteral("_"), dossier)) {
        delete traducteur;
        return false;
    }
    return QCoreApplication::installTranslator(traducteur);
}
