// Les fichiers de grille : un fichier accepté se relit après réécriture à l'identique
// (grille et place de la fenêtre), et la seconde écriture est la première.

#include "fuzz_commun.h"

#include "core/fichier_grille.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* données, size_t taille)
{
    const QByteArray octets = Octets(données, taille);
    for (const bool tailleEntière : {false, true}) {
        OptionsLectureGrille options;
        options.tailleEntière = tailleEntière;
        Grille grille;
        LectureFichierGrille lu;
        QString erreur;
        if (!LitFichierGrille(octets, &grille, &lu, &erreur, options)) {
            Exige(!erreur.isEmpty(), "un refus a son message");
            continue;
        }
        QByteArray écrit;
        Exige(ÉcritFichierGrille(grille, lu.place, &écrit), "une grille lue s'écrit");
        if (!RelectureSansAmbiguïté(écrit) || !ToutEnWindows1252(octets))
            continue;
        Grille relue;
        LectureFichierGrille relu;
        Exige(LitFichierGrille(écrit, &relue, &relu, &erreur, options), "une grille écrite se relit");
        Exige(relue == grille, "la grille relue est la grille lue");
        Exige(relu.place == lu.place, "la place relue est la place lue");
        QByteArray réécrit;
        Exige(ÉcritFichierGrille(relue, relu.place, &réécrit), "une grille relue s'écrit");
        Exige(réécrit == écrit, "la seconde écriture est la première");
    }
    return 0;
}
