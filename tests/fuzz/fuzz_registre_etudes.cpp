// Le registre des études du lanceur (« Etudes-Références.txt ») et la couleur de son
// interface : un registre chargé, quel qu'il soit, se réécrit et se recharge en entier avec
// les mêmes études, texte pour texte ; un registre qui ne se lit pas en entier ne donne
// aucune étude.

#include "fuzz_commun.h"

#include "launcher/couleur_interface.h"
#include "launcher/registre_etudes.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Les études d'un registre (lignes non blanches), dans l'ordre des textes : deux
// registres qui tiennent les mêmes études, rangées autrement, sont égaux.
QList<QStringList> Études(const RegistreÉtudes& r)
{
    QList<QStringList> études;
    for (int l = 1; l < r.grille().lignes(); ++l)
        if (!r.ligneBlanche(l))
            études << r.grille().ligneTextes(l).mid(0, RegistreÉtudes::Colonnes);
    std::sort(études.begin(), études.end());
    return études;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* données, size_t taille)
{
    const QByteArray octets = Octets(données, taille);
    RegistreÉtudes registre;
    QString défaut;
    const bool lu = registre.charge(DécodeTexteFichier(octets), &défaut);
    Exige(registre.ligneBlanche(1), "la ligne 1 reste libre");
    Exige(lu || (défaut.startsWith(QStringLiteral("ligne ")) && Études(registre).isEmpty()),
          "un registre qui ne se lit pas en entier ne donne aucune étude, et dit sa ligne");
    for (const QStringList& étude : Études(registre))
        for (const QString& texte : étude)
            Exige(texte.size() <= RegistreÉtudes::LongueurMaxTexte, "aucun texte plus long que ce qu'une case garde");
    // Tout texte se réécrit et se relit tel quel : guillemets, « $ », caractères hors de
    // Windows-1252 compris.
    const QByteArray écrit = registre.contenuFichier();
    RegistreÉtudes relu;
    Exige(relu.charge(DécodeTexteFichier(écrit)), "un registre écrit se relit en entier");
    Exige(Études(relu) == Études(registre), "registre réécrit et rechargé");
    (void)registre.recherche(CodeTouche::Autre, QString::fromLatin1(octets.left(8)));

    // La couleur de l'interface du lanceur, lue dans un fichier.
    static QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Couleur.txt"));
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(octets.left(64));
        f.close();
        (void)LitCouleurInterfaceLanceur(chemin);
    }
    return 0;
}
