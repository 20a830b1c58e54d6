// Prépare les données du site livrées avec le programme (voir donnees_site.h).
//
//   genere_donnees_site <dossier des tableaux> <dossier de sortie> [--fichiers] [--meteo]
//
// --fichiers : écrit le fichier des départements et celui des coefficients b (ceux de
//              data/ : tools/genere_donnees_site.sh) ;
// --meteo    : écrit l'arborescence « Météo » (faite par la construction dans le
//              dossier de données livré).

#include "tools/donnees_site/donnees_site.h"

#include "core/fichiers.h"

#include <QStringList>

#include <cstdio>

using namespace DonnéesSiteSource;

namespace {

int échec(const QString& message)
{
    std::fprintf(stderr, "genere_donnees_site : %s\n", message.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool fichiers = arguments.removeAll(QStringLiteral("--fichiers")) > 0;
    const bool météo = arguments.removeAll(QStringLiteral("--meteo")) > 0;
    if (arguments.size() != 2 || (!fichiers && !météo))
        return échec(QStringLiteral("usage : genere_donnees_site <tableaux> <sortie> [--fichiers] [--meteo]"));
    const QString source = arguments.at(0);
    const QString sortie = arguments.at(1);

    QString erreur;
    Tableau communes;
    if (!LitTableau(source + QStringLiteral("/communes-fr.tsv"), &communes, &erreur))
        return échec(erreur);
    if (fichiers) {
        Tableau départements, coefficients;
        QByteArray contenuDépartements, contenuB;
        if (!LitTableau(source + QStringLiteral("/departements-fr.tsv"), &départements, &erreur)
            || !LitTableau(source + QStringLiteral("/coefficients-b.tsv"), &coefficients, &erreur)
            || !ContenuDépartements(départements, communes, &contenuDépartements, &erreur)
            || !ContenuCoefficientsB(coefficients, &contenuB, &erreur)
            || !EnregistreFichier(sortie + QStringLiteral("/Base de données - Coordonnées des départements.txt"),
                                  contenuDépartements, &erreur)
            || !EnregistreFichier(sortie + QStringLiteral("/Coefficients-b.txt"), contenuB, &erreur))
            return échec(erreur);
    }
    if (météo) {
        int nombre = 0;
        if (!ÉcritMétéo(communes, sortie, &nombre, &erreur))
            return échec(erreur);
        std::printf("%d fichiers de commune écrits dans %s/Météo\n", nombre, sortie.toLocal8Bit().constData());
    }
    return 0;
}
