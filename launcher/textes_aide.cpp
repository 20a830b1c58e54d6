#include "launcher/textes_aide.h"

#include "launcher/tuiles.h"

namespace {

const QString FlèchesRecherche =
    QStringLiteral("Touches flèche vers le bas et flèche vers le haut pour le sens de la recherche.");

} // namespace

QString TexteAideParDéfaut()
{
    return QStringLiteral("Vestrane 2022, déplacer le pointeur de la souris sur une image pour sélectionner une "
                          "application.\n")
        + PhraseApplicationsLiées;
}

TexteAide AideSurvol(ZoneSurvol zone, Onglet onglet)
{
    switch (zone) {
    case ZoneSurvol::CadreApplicationsLiées:
        return {TexteAideParDéfaut(), false};
    case ZoneSurvol::Fond:
        switch (onglet) {
        case Onglet::Applications:
            return {QStringLiteral("Vestrane 2023, déplacer le pointeur de la souris sur une image pour sélectionner "
                                   "une application.\n")
                        + PhraseApplicationsLiées,
                    false};
        case Onglet::Dossiers:
            return {QStringLiteral("Vestrane 2023, Liste des fichiers enregistrés sur le disque. Recherche dans la "
                                   "liste.\n")
                        + FlèchesRecherche,
                    false};
        case Onglet::Références:
            return {QStringLiteral("Vestrane 2023, Référencement des études et recherche. Enregsitrement automatique "
                                   "du fichier\n")
                        + FlèchesRecherche,
                    false};
        }
        break;
    case ZoneSurvol::Onglets:
        switch (onglet) {
        case Onglet::Applications:
            return {QStringLiteral("Vestrane 2022, déplacer le pointeur de la souris sur une image pour sélectionner "
                                   "une application."),
                    true};
        case Onglet::Dossiers:
            return {QStringLiteral("Vestrane 2022, Liste des fichiers enregistrés sur le disque. Recherche dans la "
                                   "liste.\n")
                        + FlèchesRecherche,
                    true};
        case Onglet::Références:
            return {QStringLiteral("Vestrane 2022, Référencement des études et recherche. Enregsitrement automatique "
                                   "du fichier\n")
                        + FlèchesRecherche,
                    true};
        }
        break;
    }
    return {TexteAideParDéfaut(), false};
}
