/*
 * Fills, lays out and reads a grid of 72 mask heights, one row per 5° of azimuth starting from the
 * North. Default heights come from a byte buffer, which may be loaded from the program folder;
 * heights read from a drawing are filtered one at a time. The rotated list is built from the grid
 * without changing it. Heights stay texts throughout, and only the limit check here turns them
 * into numbers.
 */
#include "sunpath/masques_lointains.h"

#include "core/conversion_entier.h"
#include "core/dossier_programme.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/grille.h"
#include "core/nombres.h"
#include "core/saisie_nombre.h"

namespace MasquesLointains {

QString FichierDéfaut()
{
    return QStringLiteral("\\MasquesLointains.txt");
}

int Azimut(int ligne)
{
    // Rows count from 1: row 1 gives −180, row 37 gives −180 + 5 × 36 = 0 and row 72 gives 175.
    return -180 + PasDegrés * (ligne - 1);
}

QString LibelléAzimut(int ligne)
{
    const int a = Azimut(ligne);
    if (a == 0)
        return QStringLiteral("Azimut 0° (Sud) : ");
    QString suffixe = QStringLiteral("° : ");
    if (a == -180)
        suffixe = QStringLiteral("° (Nord) : ");
    else if (a == -90)
        suffixe = QStringLiteral("° (Est) : ");
    else if (a == 90)
        suffixe = QStringLiteral("° (Ouest) : ");
    return QStringLiteral("Azimut ") + QString::number(a) + suffixe;
}

QString EnTête()
{
    return QStringLiteral("Hauteur du masque, (en °), pour chaque orientation.");
}

double Hauteur(const QString& texte)
{
    return ValeurNumérique(texte);
}

QString HauteurLue(int ligne, const QString& texte, QStringList* refusées)
{
    // Only the number is compared, and an accepted text is returned untouched: « 90 » passes, « 95
    // » becomes « 0 » and is noted when the caller supplies a list.
    if (Hauteur(texte) <= HauteurMax)
        return texte;
    if (refusées)
        refusées->append(QStringLiteral("azimut %1° : « %2 »").arg(Azimut(ligne)).arg(texte));
    return QStringLiteral("0");
}

QString MessageHauteursRefusées(const QStringList& refusées)
{
    return QStringLiteral("Le dessin porte des hauteurs de masques lointains supérieures à 90°, remplacées par 0 "
                          "(%1).")
        .arg(refusées.join(QStringLiteral(" ; ")));
}

void RemplitParDéfaut(Grille& feuille, const QByteArray& contenuFichier)
{
    feuille.redessin = false;
    feuille.fixeColonnes(Colonnes);
    feuille.fixeLignes(Lignes);
    // Zeros go in first because the reading loop stops at the first missing element: 10 values
    // leave rows 11 to 72 at « 0 ».
    for (int l = 1; l <= Directions; ++l)
        feuille.fixeTexte(l, ColonneHauteur, QStringLiteral("0"));
    LectureSéquentielle lecture = LectureSéquentielle::depuisOctets(contenuFichier);
    for (int l = 1; l <= Directions; ++l) {
        ÉlémentLu e;
        if (!lecture.élément(&e))
            break;
        // « 12,5 » se lit 12.5, comme on le tape, et non 12.
        const QString normalisé = SaisieNormalisée(e.texte);
        feuille.fixeTexte(l, ColonneHauteur, EstNombre(normalisé) ? normalisé : e.texte);
    }
    feuille.redessin = true;
}

void RemplitDepuisDossierProgramme(Grille& feuille)
{
    QByteArray octets;
    // Un fichier absent ou illisible laisse les hauteurs à « 0 », sans message.
    if (!LitFichier(DossierProgramme::chemin(FichierDéfaut()), &octets))
        octets.clear();
    RemplitParDéfaut(feuille, octets);
}

void MetEnPage(Grille& feuille, int largeurGrilleTwips, Couleur couleurInterface)
{
    feuille.redessin = false;
    feuille.fixeLignes(Lignes);
    feuille.fixeColonnes(Colonnes);
    // 338 twips are set aside before halving: a width of 5338 gives two columns of 2500.
    const int largeur = EnEntierBorné<int>((largeurGrilleTwips - 338) / 2.0);
    feuille.fixeLargeurColonne(ColonneLibellé, largeur);
    feuille.fixeLargeurColonne(ColonneHauteur, largeur);
    feuille.fixeLignesFixes(1);
    feuille.fixeColonnesFixes(0);
    feuille.modeFusion = FusionCellules::LignesSeules;
    feuille.fixeFusionLigne(0, true);
    feuille.fixeFusionLigne(1, true);
    for (int c = 0; c < Colonnes; ++c) {
        feuille.format(0, c).alignement = AlignementCellule::CentreCentre;
        feuille.fixeTexte(0, c, EnTête());
    }
    for (int l = 1; l <= Directions; ++l) {
        FormatCellule& libellé = feuille.format(l, ColonneLibellé);
        libellé.alignement = AlignementCellule::DroiteCentre;
        libellé.couleurFond = couleurInterface;
        feuille.fixeTexte(l, ColonneLibellé, LibelléAzimut(l));
        feuille.format(l, ColonneHauteur).alignement = AlignementCellule::GaucheCentre;
    }
    feuille.fixeCellule(Directions, ColonneHauteur);
    feuille.redessin = true;
}

int PasOrientation(int orientation)
{
    // A step is 50 tenths of a degree: 75 gives 1.5, rounded to 2, while 25 gives 0.5, rounded to
    // 0.
    const qint64 n = ArrondiPair(orientation / 50.0);
    // A remainder keeps the sign of a negative dividend, hence the added 72: −50 gives −1, then
    // 71; 3650 gives 73, then 1.
    return int(((n % Directions) + Directions) % Directions);
}

QStringList Tourne(const Grille& feuille, int orientation)
{
    const int n = PasOrientation(orientation);
    QStringList tournées;
    tournées.reserve(Directions);
    // With orientation 900, n is 18: element 0 reads row 19 (azimuth −90) and element 71 wraps
    // round to row 18.
    for (int j = 0; j < Directions; ++j)
        tournées.append(feuille.texte((j + n) % Directions + 1, ColonneHauteur));
    return tournées;
}

} // namespace MasquesLointains
