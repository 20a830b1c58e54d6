#include "floorheating/planchers_ini.h"

#include "core/dossier_programme.h"
#include "core/fichier_grille.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "floorheating/bibliotheque_planchers.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/fichier_revetement.h"

#include <QFile>

#include <algorithm>

QString EnregistrementPlanchersIni::nom() const
{
    return fichier.left(std::max<qsizetype>(fichier.size() - 4, 0));
}

QList<QStringList> EnregistrementPlanchersIni::couches() const
{
    QList<QStringList> r;
    for (const QString& l : lignes)
        r << CellulesLigneTabulée(l, FeuilleCouches::Colonnes);
    return r;
}

QList<EnregistrementPlanchersIni> LitPlanchersIni(const QByteArray& octets)
{
    QList<EnregistrementPlanchersIni> r;
    LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(octets);
    QStringList éléments;
    ÉlémentLu e;
    while (lecture.élément(&e)) {
        éléments << e.texte;
        if (éléments.size() == LignesEnregistrementPlanchersIni) {
            EnregistrementPlanchersIni en;
            en.position = éléments.at(0);
            en.revêtement = éléments.at(1);
            en.fichier = éléments.at(2);
            en.lignes = éléments.mid(3);
            r << en;
            éléments.clear();
        }
    }
    return r;
}

QList<EnregistrementPlanchersIni> LitPlanchersIniDossierProgramme()
{
    QByteArray octets;
    if (!LitFichier(DossierProgramme::chemin(QStringLiteral("\\Planchers.ini")), &octets))
        return {};
    return LitPlanchersIni(octets);
}

QByteArray OctetsPlanchersIni(const QList<EnregistrementPlanchersIni>& enregistrements)
{
    ÉcritureSéquentielle e;
    for (const EnregistrementPlanchersIni& en : enregistrements) {
        e.ligneTexte(en.position).ligneTexte(en.revêtement).ligneTexte(en.fichier);
        // Une ligne de couches garde ses « $$$ » ; un guillemet resté nu (ligne d'un fichier
        // de revêtement écrite sans guillemets) finirait le texte : il s'écrit « $$$ » aussi,
        // ce qui ne change pas les textes des cases.
        for (const QString& l : en.lignes)
            e.ligneTexte(TexteVersFichier(l));
    }
    return e.octets();
}

void RemplitTypesPlancherChauffant(const QList<EnregistrementPlanchersIni>& enregistrements, ListeChoix& liste)
{
    liste.vide();
    for (const EnregistrementPlanchersIni& en : enregistrements)
        liste.ajoute(en.nom());
    if (liste.nombre() > 0)
        liste.choisit(0);
}

QString RésultatPlanchersIni::message() const
{
    QStringList parties;
    if (!écartés.isEmpty()) {
        parties << QStringLiteral("Ces planchers cochés ne sont pas retenus pour l'étude : leur fichier est "
                                  "absent, vide ou incomplet. Cliquer sur un plancher enregistre ses couches.")
                << QStringLiteral("- ") + écartés.join(QStringLiteral("\n- "));
    }
    if (!erreur.isEmpty())
        parties << erreur;
    return parties.join(u'\n');
}

namespace {

// Les enregistrements des planchers cochés de l'arbre, d'après leurs fichiers de
// revêtement ; ceux qui ne peuvent pas en faire un sont nommés dans `écartés`.
QList<EnregistrementPlanchersIni> EnregistrementsCochés(const ArbrePlanchers& arbre,
                                                        const QString& dossierBibliothèque, QStringList& écartés)
{
    QList<EnregistrementPlanchersIni> enregistrements;
    for (IdNoeud id : arbre.planchersCochés()) {
        const QStringList noms = arbre.noms(id);
        if (noms.size() != 3)
            continue;
        const QString désignation = noms.at(1) + QStringLiteral(" / ") + noms.at(2);
        bool écrivable = true;
        for (const QString& n : noms)
            écrivable = écrivable && !n.contains(u'"');
        const std::optional<QString> chemin = BibliothèquePlanchers::Chemin(
            dossierBibliothèque, {noms.at(0), noms.at(1), noms.at(2) + QStringLiteral(".txt")});
        QByteArray octets;
        if (!écrivable || noms.at(2) == TextesArbre::NouveauPlancher || !chemin || !LitFichier(*chemin, &octets)) {
            écartés << désignation;
            continue;
        }
        const QStringList lignes = LignesBrutesRevêtement(octets);
        if (lignes.size() < FeuilleCouches::NombreLignesCouches) {
            écartés << désignation;
            continue;
        }
        EnregistrementPlanchersIni en;
        en.position = noms.at(0);
        en.revêtement = noms.at(1);
        en.fichier = noms.at(2) + QStringLiteral(".txt");
        en.lignes = lignes;
        enregistrements << en;
    }
    return enregistrements;
}

} // namespace

RésultatPlanchersIni EcritPlanchersIni(const ArbrePlanchers& arbre, const QString& dossierBibliothèque,
                                       const QString& cheminIni, ListeChoix& typesPlancher)
{
    RésultatPlanchersIni r;
    const QList<EnregistrementPlanchersIni> enregistrements = EnregistrementsCochés(arbre, dossierBibliothèque, r.écartés);
    r.écrit = EnregistreFichier(cheminIni, OctetsPlanchersIni(enregistrements), &r.erreur);
    if (r.écrit)
        RemplitTypesPlancherChauffant(enregistrements, typesPlancher);
    return r;
}

QByteArray OctetsPlanchersCochés(const ArbrePlanchers& arbre, const QString& dossierBibliothèque)
{
    QStringList écartés;
    return OctetsPlanchersIni(EnregistrementsCochés(arbre, dossierBibliothèque, écartés));
}

RésultatRechoixPlanchers RechoisitPlanchers(const QStringList& noms, const QString& dossierBibliothèque,
                                            const QString& cheminIni, ListeChoix& typesPlancher)
{
    RésultatRechoixPlanchers r;
    QByteArray avant;
    const QList<EnregistrementPlanchersIni> choisis =
        LitFichier(cheminIni, &avant) ? LitPlanchersIni(avant) : QList<EnregistrementPlanchersIni>();
    const auto choisi = [&choisis](const QString& nom) {
        return std::any_of(choisis.begin(), choisis.end(),
                           [&nom](const EnregistrementPlanchersIni& e) { return e.nom() == nom; });
    };

    // Les planchers nommés qui ne sont pas encore choisis : le premier de ce nom dans
    // l'arbre de la bibliothèque.
    ArbrePlanchers arbre;
    arbre.construit(dossierBibliothèque);
    for (const QString& nom : noms) {
        if (choisi(nom) || r.absents.contains(nom))
            continue;
        const QList<NoeudPlancher>& noeuds = arbre.noeuds();
        const auto trouvé = std::find_if(noeuds.begin(), noeuds.end(), [&](const NoeudPlancher& n) {
            return arbre.genre(n.id) == GenreNoeud::Plancher && n.texte == nom;
        });
        if (trouvé == noeuds.end())
            r.absents << nom;
        else
            arbre.fixeCoche(trouvé->id, true);
    }
    const QList<EnregistrementPlanchersIni> ajoutés = EnregistrementsCochés(arbre, dossierBibliothèque, r.écriture.écartés);

    r.écriture.écrit = true;
    if (!ajoutés.isEmpty())
        r.écriture.écrit = EnregistreFichier(cheminIni, OctetsPlanchersIni(choisis + ajoutés), &r.écriture.erreur);
    RemplitTypesPlancherChauffant(r.écriture.écrit ? choisis + ajoutés : choisis, typesPlancher);
    return r;
}
