// Les fichiers de données du dossier programme lus par les sous-systèmes : coefficients
// de réduction b, températures de base des départements, fiche météo d'une commune,
// hauteurs par défaut des masques lointains. Les mêmes octets passent par chacun.

#include "fuzz_commun.h"

#include "core/fichier_texte.h"
#include "core/grille.h"
#include "heatloss/coefficients_b.h"
#include "heatloss/departements.h"
#include "heatloss/meteo.h"
#include "sunpath/masques_lointains.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* données, size_t taille)
{
    const QByteArray octets = Octets(données, taille);
    const QString contenu = DécodeTexteFichier(octets);

    // « Coefficients-b.txt » : ses éléments dans la grille du sélecteur.
    LectureSéquentielle lecture(contenu);
    QStringList éléments;
    ÉlémentLu e;
    while (lecture.élément(&e))
        éléments << e.texte;
    const Grille b = GrilleCoefficientsB(éléments, Couleurs::Blanc);
    Exige(b.lignes() > éléments.size(), "une ligne par élément");
    for (const QString& élément : éléments)
        (void)EstLigneValeurB(élément);

    // Les départements : quelques numéros, la Corse comprise.
    for (const int numéro : {1, 20, 29, 75, 974})
        (void)TempératureBaseDansContenu(contenu, numéro, Départements::NomFichier);

    // La fiche d'une commune.
    Météo::FicheCommune fiche;
    QString erreur;
    if (!Météo::AnalyseFiche(octets, QStringLiteral("Commune.met"), &fiche, &erreur))
        Exige(!erreur.isEmpty(), "un refus a son message");

    // Les hauteurs par défaut des masques lointains, puis la feuille tournée.
    Grille masques;
    MasquesLointains::RemplitParDéfaut(masques, octets);
    for (const int orientation : {0, 1250, 3600})
        (void)MasquesLointains::Tourne(masques, orientation);
    return 0;
}
