// Le décodeur des fichiers texte (UTF-8 valide, sinon Windows-1252) et les lectures
// séquentielles par éléments et par lignes qui servent tous les fichiers de la suite.

#include "fuzz_commun.h"

#include "core/cp1252.h"
#include "core/fichier_texte.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* données, size_t taille)
{
    const QByteArray octets = Octets(données, taille);

    // Windows-1252 : chaque octet a son caractère et le retrouve.
    const QString page = DepuisWindows1252(octets);
    Exige(page.size() == octets.size(), "un caractère par octet");
    Exige(EnWindows1252(page) == octets, "aller-retour Windows-1252");

    const QString texte = DécodeTexteFichier(octets);
    Exige(EnWindows1252(texte).size() == texte.size(), "un octet par caractère écrit");

    // Lecture par éléments : chacun avance, la lecture finit ; les textes entre
    // guillemets se réécrivent et se relisent tels quels, aux caractères près qui n'ont
    // pas d'octet en Windows-1252 (l'écriture les remplace par « ? »).
    LectureSéquentielle lecture(texte);
    ÉcritureSéquentielle écriture;
    QStringList textes;
    ÉlémentLu e;
    qsizetype avant = -1;
    while (lecture.élément(&e)) {
        Exige(lecture.position() > avant, "la lecture avance");
        avant = lecture.position();
        if (e.estTexte()) {
            textes << DepuisWindows1252(EnWindows1252(e.texte));
            écriture.ligneTexte(e.texte);
        }
        (void)e.nombre();
        (void)e.booléen();
    }
    LectureSéquentielle relecture(écriture.contenu());
    QStringList relus;
    while (relecture.élément(&e))
        relus << e.texte;
    Exige(relus == textes, "textes entre guillemets réécrits et relus");

    // Lecture par lignes.
    const QStringList lignes = DécoupeLignes(texte);
    Exige(lignes.size() <= texte.size() + 1, "pas plus de lignes que de caractères");
    (void)TexteDepuisFichier(texte);
    return 0;
}
