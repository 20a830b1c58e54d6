// Écrit la bibliothèque générale des parois livrée, data/« Bibliothèque Parois.txt », à
// partir des données livrées (catalogue des composants et bibliothèques des parties de
// fenêtre) : voir bibliotheque_parois_livree.h.
//
//   genere_bibliotheque_parois <dossier data>
//
// Les sources des valeurs sont dans data/SOURCES.md.

#include "bibliotheque_parois_livree.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream erreurs(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        erreurs << "Usage : genere_bibliotheque_parois <dossier data>\n";
        return 2;
    }
    const QString données = QDir(arguments.at(1)).absolutePath();
    QString erreur;
    if (!ÉcritBibliothèqueParoisLivrée(données, données + QStringLiteral("/Bibliothèque Parois.txt"), &erreur)) {
        erreurs << erreur << "\n";
        return 1;
    }
    return 0;
}
