#include "heatloss/site.h"

#include "core/drapeaux_traitement.h"
#include "core/grille.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "heatloss/champs_site.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/meteo.h"
#include "heatloss/services_site.h"
#include "heatloss/temperature_exterieure.h"

#include <cmath>
#include <optional>

namespace {

using namespace DispositionPertes;

void écritValeur(Grille& feuille, int ligne, const QString& texte)
{
    for (int c = PremièreColonneValeur; c <= DernièreColonneValeur; ++c)
        feuille.fixeTexte(ligne, c, texte);
}

// Ce qu'un choix efface : les valeurs des lignes du site au-dessous de la ligne choisie,
// `DonnéesSite` (la commune d'avant n'est plus celle du site : ni la fenêtre du site, ni
// le diagramme solaire, ni le calcul de la température ne la reprennent) et les pertes
// positives des lignes de perte et du total.
void effaceAprès(Grille& feuille, int ligne)
{
    for (int l = ligne + 1; l <= DernièreLigneSite; ++l)
        écritValeur(feuille, l, QStringLiteral("  "));
    feuille.fixeTexte(LigneAltitude, ColonneDonnées, QString());
    for (int l = PremièreLignePerte; l < feuille.lignes(); ++l)
        if (ValeurNumérique(feuille.texte(l, 7)) > 0) {
            feuille.fixeTexte(l, 7, QStringLiteral("   "));
            feuille.fixeTexte(l, 8, QStringLiteral("   "));
        }
}

// La température extérieure corrigée telle qu'elle compte : blanche, pas de site.
QString températureLue(const ÉtudeDéperditions& déperditions)
{
    return déperditions.températureExtérieure().trimmed();
}

// Après un changement du site : quand la température extérieure corrigée n'est plus celle
// d'avant, toutes les pièces sont recalculées, puis le local sélectionné, que la feuille
// montre alors de nouveau ; sinon seulement le local quand `local` le demande.
void suitLeSite(const ÉtudeDéperditions& déperditions, const QString& avant, const DrapeauxTraitement& drapeaux,
                ServicesSite& services, bool local)
{
    if (drapeaux.RemplissageEnCours != 0)
        return;
    if (températureLue(déperditions) != avant && services.recalculeToutesPièces) {
        services.recalculeToutesPièces();
        local = true;
    }
    if (local && services.recalculeLocal)
        services.recalculeLocal();
}

QString TexteDonnéesSite(const Météo::FicheCommune& fiche)
{
    return QStringList{fiche.nom(), fiche.codePostal(), fiche.longitude(), fiche.latitude()}.join(u';');
}

IssueChoixSite choixCommune(ÉtudeDéperditions& déperditions, DrapeauxTraitement& drapeaux, const QString& choix,
                            ServicesSite& services)
{
    Grille& feuille = déperditions.FeuilleDéperditions();
    // Le fichier météo est lu avant toute écriture : un défaut laisse le site tel quel.
    Météo::FicheCommune fiche;
    QString erreur;
    if (!Météo::LitCommune(déperditions.région(), déperditions.département(), choix, &fiche, &erreur)) {
        services.messages.information(erreur, IcôneMessage::Critique, TitreMessagesSite);
        return IssueChoixSite::Refusé;
    }
    écritValeur(feuille, LigneCommune, choix);
    effaceAprès(feuille, LigneCommune);
    for (int c = PremièreColonneValeur; c <= DernièreColonneValeur; ++c) {
        feuille.fixeTexte(LigneAltitude, c, fiche.altitude());
        feuille.fixeCellule(LigneCommune, c);
        feuille.format(LigneCommune, c).alignement = AlignementCellule::GaucheCentre;
    }
    feuille.fixeTexte(LigneAltitude, ColonneDonnées, TexteDonnéesSite(fiche));
    drapeaux.IgnoreEvénement = 0;
    TempératureExtCorrigée(déperditions, fiche.codePostal(), services);
    return IssueChoixSite::Fait;
}

// Le nombre tapé pour une ligne du site, écrit avec le point ; rien, un message montré,
// quand le champ le refuse.
std::optional<QString> NombreDuSite(const ChampNombre& champ, const QString& texte, ServicesSite& services)
{
    const SaisieLue lue = LitSaisie(champ, texte);
    if (!lue.acceptée()) {
        services.messages.information(lue.refus, IcôneMessage::Exclamation, TitreMessagesSite);
        return std::nullopt;
    }
    return lue.texte;
}

} // namespace

QString TexteLongitude(double degrés)
{
    const QString sens = degrés > 0 ? QStringLiteral("° E") : degrés < 0 ? QStringLiteral("° O") : QStringLiteral("°");
    return NombreEnTexte(std::abs(degrés)) + sens;
}

DonnéesSiteLues LitDonnéesSite(const ÉtudeDéperditions& déperditions)
{
    return CoupeDonnéesSite(déperditions.DonnéesSite());
}

DonnéesSiteLues CoupeDonnéesSite(const QString& donnéesSite)
{
    const QStringList parties = donnéesSite.split(u';');
    return {parties.value(0), parties.value(1), parties.value(2), parties.value(3)};
}

bool PositionDonnée(const DonnéesSiteLues& données)
{
    return EstNombre(données.longitude) && EstNombre(données.latitude);
}

AccordDonnéesSite AccordeDonnéesSite(ÉtudeDéperditions& déperditions, QString* erreur)
{
    Grille& feuille = déperditions.FeuilleDéperditions();
    if (déperditions.commune().trimmed().isEmpty()) {
        if (déperditions.DonnéesSite().isEmpty())
            return AccordDonnéesSite::Juste;
        feuille.fixeTexte(LigneAltitude, ColonneDonnées, QString());
        return AccordDonnéesSite::Effacé;
    }
    if (PositionDonnée(LitDonnéesSite(déperditions)))
        return AccordDonnéesSite::Juste;
    Météo::FicheCommune fiche;
    QString pourquoi;
    if (!Météo::LitCommune(déperditions.région(), déperditions.département(), déperditions.commune(), &fiche,
                           &pourquoi)) {
        if (erreur)
            *erreur = pourquoi;
        return AccordDonnéesSite::Introuvable;
    }
    feuille.fixeTexte(LigneAltitude, ColonneDonnées, TexteDonnéesSite(fiche));
    return AccordDonnéesSite::Repris;
}

IssueChoixSite ChoixSite(ÉtudeDéperditions& déperditions, DrapeauxTraitement& drapeaux, const QString& choix,
                         ServicesSite& services)
{
    Grille& feuille = déperditions.FeuilleDéperditions();
    const int ligne = feuille.ligneCourante();
    const QString avant = températureLue(déperditions);
    IssueChoixSite issue = IssueChoixSite::Ignoré;
    switch (ligne) {
    case LigneRégion:
        écritValeur(feuille, ligne, choix);
        effaceAprès(feuille, ligne);
        drapeaux.IgnoreEvénement = 0;
        issue = IssueChoixSite::Fait;
        break;
    case LigneDépartement:
        écritValeur(feuille, ligne, choix);
        effaceAprès(feuille, ligne);
        // Département montré après son code entre parenthèses : la colonne 5 garde le
        // nom du dossier.
        feuille.fixeTexte(ligne, PremièreColonneValeur, Météo::DossierDépartement(choix));
        drapeaux.IgnoreEvénement = 0;
        issue = IssueChoixSite::Fait;
        break;
    case LigneCommune:
        issue = choixCommune(déperditions, drapeaux, choix, services);
        break;
    default:
        break;
    }
    if (issue == IssueChoixSite::Fait)
        suitLeSite(déperditions, avant, drapeaux, services, ligne == LigneCommune);
    return issue;
}

bool ValideAltitude(ÉtudeDéperditions& déperditions, DrapeauxTraitement& drapeaux, const QString& texte,
                    ServicesSite& services)
{
    const std::optional<QString> altitude = NombreDuSite(ChampsSite::Altitude(), texte, services);
    if (!altitude)
        return false;
    Grille& feuille = déperditions.FeuilleDéperditions();
    const QString avant = températureLue(déperditions);
    écritValeur(feuille, LigneAltitude, *altitude);
    feuille.fixeLigneCourante(LigneAltitude);
    TempératureExtCorrigée(déperditions, LitDonnéesSite(déperditions).codePostal, services);
    suitLeSite(déperditions, avant, drapeaux, services, true);
    feuille.fixeLigneCourante(LigneTempératureExt);
    return true;
}

bool ValideTempératureExtérieure(ÉtudeDéperditions& déperditions, DrapeauxTraitement& drapeaux,
                                 const QString& texte, ServicesSite& services)
{
    const std::optional<QString> température = NombreDuSite(ChampsSite::TempératureExtérieure(), texte, services);
    if (!température)
        return false;
    Grille& feuille = déperditions.FeuilleDéperditions();
    const QString avant = températureLue(déperditions);
    écritValeur(feuille, LigneTempératureExt, *température);
    suitLeSite(déperditions, avant, drapeaux, services, true);
    feuille.fixeLigneCourante(LigneTempératureExt);
    return true;
}
