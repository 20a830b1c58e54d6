// Ombrelis : programme principal de l'étude de chauffage.

#include "core/dossier_programme.h"
#include "core/etude.h"
#include "core/ui/messages_qt.h"
#include "mainwindow/ui/frm_principale.h"

#include <QApplication>
#include <QScreen>
#include <QStringList>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ombrelis"));

    MessagesQt messages;
    QString erreur;
    if (!DossierProgramme::prépare(&erreur))
        messages.information(erreur, IcôneMessage::Critique, QStringLiteral("Vestrane."));

    // Toute la ligne de commande est un seul nom de dessin, même avec des blancs.
    const QString ligneCommande = QApplication::arguments().mid(1).join(u' ');

    Etude étude;
    Frm_Principale fenêtre(étude, messages);
    messages.fixeParent(&fenêtre);
    fenêtre.démarre(ligneCommande);
    // Agrandie ; sans gestionnaire de fenêtres, elle prend déjà toute la place de l'écran.
    if (const QScreen* écran = QGuiApplication::primaryScreen())
        fenêtre.setGeometry(écran->availableGeometry());
    fenêtre.showMaximized();
    return application.exec();
}
