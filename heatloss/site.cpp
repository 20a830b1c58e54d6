#include "heatloss/site.h"

#include "core/drapeaux_traitement.h"
#include "core/grille.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/meteo.h"
#include "heatloss/services_site.h"
#include "heatloss/temperature_exterieure.h"

namespace {

using namespace DispositionDéperditions;

QString valeur(const Grille& feuille, int ligne)
{
    return feuille.texte(ligne, PremièreColonneValeur);
}

void écritValeur(Grille& feuille, int ligne, const QString& texte)
{
    for (int c = PremièreColonneValeur; c <= DernièreColonneValeur; ++c)
        feuille.fixeTexte(ligne, c, texte);
}

// Ce qu'un choix efface : les valeurs des lignes du site au-dessous de la ligne choisie,
// et les pertes positives des lignes de perte et du total.
void effaceAprès(Grille& feuille, int ligne)
{
    for (int l = ligne + 1; l <= DernièreLigneSite; ++l)
        écritValeur(feuille, l, QStringLiteral("  "));
    for (int l = PremièreLignePerte; l < feuille.lignes(); ++l)
        if (ValeurNumérique(feuille.texte(l, 7)) > 0) {
            feuille.fixeTexte(l, 7, QStringLiteral("   "));
            feuille.fixeTexte(l, 8, QStringLiteral("   "));
        }
}

void recalcule(const DrapeauxTraitement& drapeaux, ServicesSite& services)
{
    if (drapeaux.RemplissageEnCours == 0 && services.recalculeLocal)
        services.recalculeLocal();
}

IssueChoixSite choixCommune(Grille& feuille, DrapeauxTraitement& drapeaux, const QString& choix,
                            ServicesSite& services)
{
    // Le fichier météo est lu avant toute écriture : un défaut laisse le site tel quel.
    Météo::FicheCommune fiche;
    QString erreur;
    if (!Météo::LitCommune(valeur(feuille, LigneRégion), valeur(feuille, LigneDépartement), choix, &fiche,
                           &erreur)) {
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
    feuille.fixeTexte(LigneAltitude, ColonneDonnées,
                      QStringList{fiche.nom(), fiche.codePostal(), fiche.longitude(), fiche.latitude()}.join(u';'));
    drapeaux.IgnoreEvénement = 0;
    TempératureExtCorrigée(feuille, fiche.codePostal(), services);
    recalcule(drapeaux, services);
    return IssueChoixSite::Fait;
}

QString virguleEnPoint(QString texte)
{
    texte.replace(u',', u'.');
    return texte;
}

} // namespace

QString DonnéesSite(const Grille& feuille)
{
    return feuille.texte(LigneAltitude, ColonneDonnées);
}

DonnéesSiteLues LitDonnéesSite(const Grille& feuille)
{
    const QStringList parties = DonnéesSite(feuille).split(u';');
    return {parties.value(0), parties.value(1), parties.value(2), parties.value(3)};
}

QString RégionDuSite(const Grille& feuille)
{
    return valeur(feuille, LigneRégion);
}

QString DépartementDuSite(const Grille& feuille)
{
    return valeur(feuille, LigneDépartement);
}

QString CommuneDuSite(const Grille& feuille)
{
    return valeur(feuille, LigneCommune);
}

QString AltitudeDuSite(const Grille& feuille)
{
    return valeur(feuille, LigneAltitude);
}

QString TempératureExtérieureDuSite(const Grille& feuille)
{
    return valeur(feuille, LigneTempératureExt);
}

IssueChoixSite ChoixSite(Grille& feuille, DrapeauxTraitement& drapeaux, const QString& choix,
                         ServicesSite& services)
{
    const int ligne = feuille.ligneCourante();
    switch (ligne) {
    case LigneRégion:
        écritValeur(feuille, ligne, choix);
        effaceAprès(feuille, ligne);
        drapeaux.IgnoreEvénement = 0;
        return IssueChoixSite::Fait;
    case LigneDépartement:
        écritValeur(feuille, ligne, choix);
        effaceAprès(feuille, ligne);
        // Département montré après son code entre parenthèses : la colonne 5 garde le
        // nom du dossier.
        feuille.fixeTexte(ligne, PremièreColonneValeur, Météo::DossierDépartement(choix));
        drapeaux.IgnoreEvénement = 0;
        return IssueChoixSite::Fait;
    case LigneCommune:
        return choixCommune(feuille, drapeaux, choix, services);
    default:
        return IssueChoixSite::Ignoré;
    }
}

void ValideAltitude(Grille& feuille, DrapeauxTraitement& drapeaux, const QString& texte, ServicesSite& services)
{
    écritValeur(feuille, LigneAltitude, virguleEnPoint(texte));
    feuille.fixeLigneCourante(LigneAltitude);
    TempératureExtCorrigée(feuille, LitDonnéesSite(feuille).codePostal, services);
    recalcule(drapeaux, services);
    feuille.fixeLigneCourante(LigneTempératureExt);
}

void ValideTempératureExtérieure(Grille& feuille, DrapeauxTraitement& drapeaux, const QString& texte,
                                 ServicesSite& services)
{
    écritValeur(feuille, LigneTempératureExt, virguleEnPoint(texte));
    recalcule(drapeaux, services);
    feuille.fixeLigneCourante(LigneTempératureExt);
}
