#include "mainwindow/ouverture_ligne_commande.h"

QString LigneCommandeProgramme(const QStringList& arguments)
{
    return arguments.mid(1).join(u' ');
}

QString CheminDessinLigneCommande(const QString& ligneCommande)
{
    QString chemin = ligneCommande;
    chemin.remove(u'"');
    if (chemin.trimmed().isEmpty())
        return {};
    return chemin;
}
