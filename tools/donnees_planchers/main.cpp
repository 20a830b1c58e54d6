// Régénère les données livrées des planchers chauffants dans data/ :
//   donnees_planchers <dossier data>
#include "donnees_planchers.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage : donnees_planchers <dossier data>\n";
        return 2;
    }
    QString erreur;
    if (!ÉcritDonnéesPlanchers(arguments.at(1), &erreur)) {
        QTextStream(stderr) << erreur << '\n';
        return 1;
    }
    return 0;
}
