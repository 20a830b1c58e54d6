#include "core/ui/police_application.h"

#include <QApplication>
#include <QFontDatabase>

QStringList NomsPolicesRemplacées()
{
    // « MS Sans Serif » : les fenêtres et les grilles livrées ; « Arial » : les textes
    // du plan, de la rose des vents, de la coupe de condensation et le titre de
    // l'accueil ; « Calibri » : les légendes des tuiles du lanceur.
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Calibri")};
}

QFont PoliceApplication(double points, bool gras)
{
    QFont f(FamillePoliceApplication);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

void InstallePoliceApplication()
{
    if (!QFontDatabase::hasFamily(FamillePoliceApplication))
        return;
    for (const QString& nom : NomsPolicesRemplacées())
        QFont::insertSubstitution(nom, FamillePoliceApplication);
    QApplication::setFont(PoliceApplication());
}
