#include "mainwindow/ouverture_ligne_commande.h"

#include <QFileInfo>

QString LigneCommandeProgramme(const QStringList& arguments)
{
    return arguments.mid(1).join(u' ');
}

QString CheminDessinLigneCommande(const QString& ligneCommande)
{
    // Un fichier qui porte la ligne entière pour nom est ce fichier, guillemets compris
    // (« Variante "Maison Lefèvre – R+1".vec », que Vestrane passe tel quel) ; sinon les
    // guillemets sont ceux d'un chemin cité, et tombent.
    if (ligneCommande.contains(u'"') && QFileInfo(ligneCommande).isFile())
        return ligneCommande;
    QString chemin = ligneCommande;
    chemin.remove(u'"');
    if (chemin.trimmed().isEmpty())
        return {};
    return chemin;
}
