#include "floorheating/planchers_ini.h"

#include "core/dossier_programme.h"
#include "core/fichier_grille.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "floorheating/bibliotheque_planchers.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/fichier_revetement.h"

#include <QFile>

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

RésultatPlanchersIni EcritPlanchersIni(const ArbrePlanchers& arbre, const QString& dossierBibliothèque,
                                       const QString& cheminIni, ListeChoix& typesPlancher)
{
    RésultatPlanchersIni r;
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
            r.écartés << désignation;
            continue;
        }
        const QStringList lignes = LignesBrutesRevêtement(octets);
        if (lignes.size() < FeuilleCouches::NombreLignesCouches) {
            r.écartés << désignation;
            continue;
        }
        EnregistrementPlanchersIni en;
        en.position = noms.at(0);
        en.revêtement = noms.at(1);
        en.fichier = noms.at(2) + QStringLiteral(".txt");
        en.lignes = lignes;
        enregistrements << en;
    }
    r.écrit = EnregistreFichier(cheminIni, OctetsPlanchersIni(enregistrements), &r.erreur);
    if (r.écrit)
        RemplitTypesPlancherChauffant(enregistrements, typesPlancher);
    return r;
}
