/*
 * Turns tube text files into an in-memory catalogue and answers lookups on it. Loading passes each
 * file name and its text to LitFichierTubes; a file that fails adds its message to the errors and
 * the others still load. Lookups then scan the loaded lists, and the combined text offered by
 * listeTubes can be taken apart again by SépareÉlémentTube before calling tube().
 */
#include "floorheating/catalogue_tubes.h"

#include "core/dossier_programme.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/nombres.h"
#include "core/ordre_francais.h"

#include <QDir>
#include <QFileInfo>

bool LitFichierTubes(const QString& matière, const QString& contenu, FichierTubes* fichier,
                     QString* erreur)
{
    const QString nom = QStringLiteral("Le fichier de tubes « %1.txt »").arg(matière);
    LectureSéquentielle lecture(contenu);
    ÉlémentLu e;
    // The same element is overwritten on each pass, so after the loop it holds the fourth value,
    // the conductivity.
    for (int i = 0; i < 4; ++i) {
        if (!lecture.élément(&e)) {
            if (erreur)
                *erreur = nom + QStringLiteral(" est incomplet : il lui manque ses quatre valeurs de tête.");
            return false;
        }
    }
    double lambda = 0;
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!EstNombre(e.texte, &lambda) || !(lambda > 0)) {
        if (erreur)
            *erreur = nom + QStringLiteral(" est endommagé : sa quatrième valeur, la conductivité du tube, "
                                           "n'est pas un nombre positif (« %1 »).")
                                .arg(e.texte);
        return false;
    }
    // Filled locally and copied out only at the end, so a refused file leaves the caller's
    // structure untouched.
    FichierTubes f;
    f.matière = matière;
    f.conductivité = lambda;
    while (lecture.élément(&e)) {
        if (e.texte.isEmpty())
            continue;
        TubeCatalogue t;
        // Chaque champ est suivi d'une tabulation ; le texte après la dernière n'en est pas un.
        QStringList morceaux = e.texte.split(u'\t');
        // A line holding 16x1.5, an empty field, 16, 1.5 and 13, each followed by a tab, splits
        // into six pieces; dropping the last leaves five fields, giving diameters 16 and 13 and
        // wall 1.5.
        morceaux.removeLast();
        if (morceaux.size() < 3)
            continue; // pas de diamètre extérieur : ce n'est pas un tube
        t.champs = morceaux;
        t.désignation = morceaux.at(0);
        t.diamètreExtérieur = ValeurNumérique(morceaux.at(2));
        // With three or four fields the tube is kept, but its wall and inner diameter stay at 0
        // and dimensionsComplètes() is false.
        if (morceaux.size() >= 5) {
            t.épaisseur = ValeurNumérique(morceaux.at(3));
            t.diamètreIntérieur = ValeurNumérique(morceaux.at(4));
        }
        f.tubes << t;
    }
    *fichier = f;
    return true;
}

CatalogueTubes CatalogueTubes::charge(const QString& dossierTubes)
{
    CatalogueTubes c;
    const QDir dossier(dossierTubes);
    if (!dossier.exists()) {
        c.m_erreurs << QStringLiteral("Le dossier des tubes « %1 » est introuvable.").arg(dossierTubes);
        return c;
    }
    const QStringList noms = NomsEnFrançais(dossier, {QStringLiteral("*.txt")}, QDir::Files);
    for (const QString& nom : noms) {
        const QString matière = nom.left(nom.size() - 4);
        QString contenu, erreur;
        if (!LitFichierTexte(dossier.filePath(nom), &contenu, &erreur)) {
            c.m_erreurs << erreur;
            continue;
        }
        FichierTubes f;
        if (!LitFichierTubes(matière, contenu, &f, &erreur)) {
            c.m_erreurs << erreur;
            continue;
        }
        c.m_fichiers << f;
    }
    return c;
}

CatalogueTubes CatalogueTubes::chargeDossierProgramme()
{
    return charge(DossierProgramme::chemin(QStringLiteral("\\Tubes")));
}

// Exact, case-sensitive match. The pointer aims into the catalogue's own list, so don't keep it
// across a call to ajoute.
const FichierTubes* CatalogueTubes::matière(const QString& nom) const
{
    for (const FichierTubes& f : m_fichiers) {
        if (f.matière == nom)
            return &f;
    }
    return nullptr;
}

std::optional<DonnéesTube> CatalogueTubes::tube(const QString& nomMatière, const QString& désignation) const
{
    const FichierTubes* f = matière(nomMatière);
    if (!f)
        return std::nullopt;
    // No early exit, so that the last duplicate wins; if that one is incomplete the result is
    // empty, even when an earlier one was complete.
    const TubeCatalogue* trouvé = nullptr;
    for (const TubeCatalogue& t : f->tubes) {
        if (t.désignation == désignation)
            trouvé = &t;
    }
    if (!trouvé || !trouvé->dimensionsComplètes())
        return std::nullopt;
    return DonnéesTube{trouvé->diamètreExtérieur, trouvé->épaisseur, trouvé->diamètreIntérieur, f->conductivité};
}

QStringList CatalogueTubes::listeTubes() const
{
    QStringList liste;
    for (const FichierTubes& f : m_fichiers) {
        for (const TubeCatalogue& t : f.tubes) {
            // Completeness isn't checked here, so tube() can return nothing for a listed entry.
            if (t.diamètreExtérieur > DiamètreListeMin && t.diamètreExtérieur < DiamètreListeMax)
                liste << ÉlémentListeTube(f.matière, t.désignation);
        }
    }
    return liste;
}

const TubeCatalogue* TubeAutomatique(const FichierTubes& fichier)
{
    for (const TubeCatalogue& t : fichier.tubes) {
        if (t.diamètreExtérieur > DiamètreListeMin && t.diamètreExtérieur < DiamètreListeMax && t.dimensionsComplètes())
            return &t;
    }
    return nullptr;
}

QString ÉlémentListeTube(const QString& matière, const QString& désignation)
{
    return matière + QStringLiteral(", ") + désignation;
}

// Splits "PER, 16x1.5" at index 3: the left part is "PER" and the rest starts at index 5. A
// matière containing a comma would not survive the round trip. Without a comma, both outputs stay
// unchanged.
bool SépareÉlémentTube(const QString& élément, QString* matière, QString* désignation)
{
    const qsizetype virgule = élément.indexOf(u',');
    if (virgule < 0)
        return false;
    *matière = élément.left(virgule);
    *désignation = élément.mid(virgule + 2);
    return true;
}
