// Réécrit la bibliothèque des ponts thermiques livrée :
//   genere_ponts_thermiques <dossier des tableaux> <dossier data>
// (depuis les sources : data-src/ponts-thermiques et data).
#include "tools/ponts_thermiques/ponts_thermiques.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage : genere_ponts_thermiques <dossier des tableaux> <dossier data>\n";
        return 2;
    }
    QString erreur;
    if (!ÉcritPontsThermiques(arguments.at(1), arguments.at(2), &erreur)) {
        QTextStream(stderr) << erreur << '\n';
        return 1;
    }
    return 0;
}
