// Les droits des fichiers dans la vraie fenêtre principale : la maison de Grenoble ouverte
// par la ligne de commande et enregistrée (le dessin et le résumé de ses pièces sur le
// disque), puis la personne, utilisateur ordinaire, fait le geste qui écrit ou qui lit un
// fichier qu'elle ne peut pas écrire ou lire. Le message nomme le fichier et dit la vraie
// cause, jamais « l'écriture a échoué » ni, pour une lecture, l'écriture :
// - « Enregistrer » sur son dessin en lecture seule, ou sur son résumé « .Pc1 » en lecture
//   seule : « le fichier est en lecture seule » ;
// - « Enregistrer » sur le dessin d'un autre utilisateur : l'écriture n'est pas permise, le
//   fichier appartenant à cet utilisateur ;
// - « Enregistrer sous » dans un dossier en lecture seule : l'écriture dans ce dossier ;
// - « Charger un dessin » qu'elle ne peut pas lire (le sien, ou celui d'un autre) : la
//   lecture n'est pas permise ; dans un dossier où elle ne peut pas entrer : l'accès à ce
//   dossier, non un fichier introuvable.
// Le fichier reste octet pour octet ce qu'il était.
//
// Les essais tournent parfois en superutilisateur, qui passe outre les droits : le geste est
// alors fait en utilisateur ordinaire (`UtilisateurOrdinaire`), et le fichier d'un autre est
// celui du superutilisateur. Lancés par un utilisateur ordinaire, seuls les cas du fichier
// d'un autre ne peuvent pas se préparer : ils sont sautés.

#include "fenetre_canevas_essai.h"
#include "maison_grenoble_essai.h"

#include "commun/utilisateur_ordinaire.h"
#include "mainwindow/commandes_fichier.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace essai_droits_fichiers {

namespace {

using namespace MaisonDeGrenoble;

constexpr QFileDevice::Permissions LectureSeule =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions Ordinaires = LectureSeule | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions DossierLectureSeule =
    LectureSeule | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

struct Cas {
    const char* quoi;
    bool autreUtilisateur; // le fichier est à un autre utilisateur (superutilisateur seul)
    QString fichier;       // relatif au dossier programme
    std::function<void(FenêtreCanevasEssai&)> prépare;
    std::function<void(FenêtreCanevasEssai&)> geste;
    QString cause;
};

void Clique(QAbstractButton* bouton)
{
    QTest::mouseClick(bouton, Qt::LeftButton);
    QApplication::processEvents();
}

} // namespace

TEST(DroitsDesFichiers, ChaqueMessageDitLaVraieCause)
{
    QApplication::setQuitOnLastWindowClosed(false);
    const auto enregistre = [](FenêtreCanevasEssai& f) {
        Clique(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer));
    };
    const auto charge = [](FenêtreCanevasEssai& f) {
        f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Autre maison.vec")));
        Clique(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin));
    };
    const auto autreMaison = [](FenêtreCanevasEssai& f) {
        f.dossier.écritOctets(QStringLiteral("Autre maison.vec"), Maison().dessin);
    };
    const QList<Cas> cas = {
        {"« Enregistrer » sur le dessin en lecture seule", false, QStringLiteral("dessin.vec"),
         [](FenêtreCanevasEssai& f) { QFile::setPermissions(f.dossier.chemin(QStringLiteral("dessin.vec")), LectureSeule); },
         enregistre, QStringLiteral("le fichier est en lecture seule")},
        {"« Enregistrer » sur le résumé .Pc1 en lecture seule", false, QStringLiteral("dessin.Pc1"),
         [](FenêtreCanevasEssai& f) { QFile::setPermissions(f.dossier.chemin(QStringLiteral("dessin.Pc1")), LectureSeule); },
         enregistre, QStringLiteral("le fichier est en lecture seule")},
        {"« Enregistrer » sur le dessin d'un autre utilisateur", true, QStringLiteral("dessin.vec"),
         [](FenêtreCanevasEssai& f) {
             ASSERT_EQ(::lchown(QFile::encodeName(f.dossier.chemin(QStringLiteral("dessin.vec"))).constData(), 0, 0), 0);
         },
         enregistre, QStringLiteral("l'écriture n'est pas permise : le fichier appartient à l'utilisateur « root »")},
        {"« Enregistrer sous » dans un dossier en lecture seule", false, QStringLiteral("Dossiers/Maison.vec"),
         [](FenêtreCanevasEssai& f) {
             QDir().mkpath(f.dossier.chemin(QStringLiteral("Dossiers")));
             UtilisateurOrdinaire::Appartient(f.dossier.chemin(QStringLiteral("Dossiers")));
             QFile::setPermissions(f.dossier.chemin(QStringLiteral("Dossiers")), DossierLectureSeule);
         },
         [](FenêtreCanevasEssai& f) {
             f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Dossiers/Maison.vec")));
             Clique(f.fenêtre.boutonFichier(BoutonFichier::EnregistrerSous));
         },
         QStringLiteral("l'écriture dans son dossier « %1 » n'est pas permise (dossier en lecture seule)")},
        {"« Charger un dessin » illisible", false, QStringLiteral("Autre maison.vec"),
         [&](FenêtreCanevasEssai& f) {
             autreMaison(f);
             QFile::setPermissions(f.dossier.chemin(QStringLiteral("Autre maison.vec")), QFileDevice::WriteOwner);
         },
         charge, QStringLiteral("la lecture du fichier n'est pas permise")},
        {"« Charger un dessin » d'un dossier où l'on ne peut pas entrer", false, QStringLiteral("Fermé/Autre maison.vec"),
         [](FenêtreCanevasEssai& f) {
             QDir().mkpath(f.dossier.chemin(QStringLiteral("Fermé")));
             f.dossier.écritOctets(QStringLiteral("Fermé/Autre maison.vec"), Maison().dessin);
             UtilisateurOrdinaire::Appartient(f.dossier.chemin(QStringLiteral("Fermé")));
             QFile::setPermissions(f.dossier.chemin(QStringLiteral("Fermé")), LectureSeule | QFileDevice::WriteOwner);
         },
         [](FenêtreCanevasEssai& f) {
             f.fichier.dialogues.prévoit(f.dossier.chemin(QStringLiteral("Fermé/Autre maison.vec")));
             Clique(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin));
         },
         QStringLiteral("l'accès à son dossier « %1 » n'est pas permis")},
        {"« Charger un dessin » d'un autre utilisateur, illisible", true, QStringLiteral("Autre maison.vec"),
         [&](FenêtreCanevasEssai& f) {
             autreMaison(f);
             const QString chemin = f.dossier.chemin(QStringLiteral("Autre maison.vec"));
             ASSERT_EQ(::lchown(QFile::encodeName(chemin).constData(), 0, 0), 0);
             QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
         },
         charge, QStringLiteral("la lecture n'est pas permise : le fichier appartient à l'utilisateur « root »")},
    };
    int sautés = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        if (c.autreUtilisateur && !UtilisateurOrdinaire::AutreUtilisateurPossible()) {
            ++sautés;
            continue;
        }
        FenêtreCanevasEssai f([](DossierEssai& d) { ÉcritLaFiche(d); }, Maison().dessin);
        Clique(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer));
        ASSERT_TRUE(QFileInfo::exists(f.dossier.chemin(QStringLiteral("dessin.Pc1"))));
        f.messages.vide();
        UtilisateurOrdinaire::Appartient(f.dossier.racine());
        c.prépare(f);
        if (!c.autreUtilisateur)
            UtilisateurOrdinaire::Appartient(f.dossier.racine());
        const QString chemin = f.dossier.chemin(c.fichier);
        // Ce que le fichier tient (lu par-dessus ses droits, le temps de le lire).
        const bool existait = QFileInfo::exists(chemin);
        QByteArray avant;
        if (existait) {
            // Les droits du propriétaire, du groupe et des autres (ceux « de l'utilisateur »
            // que Qt y ajoute sont ceux de qui lance l'essai).
            const QFileDevice::Permissions droits = QFile::permissions(chemin)
                & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
            QFile::setPermissions(chemin, droits | QFileDevice::ReadOwner);
            avant = f.dossier.lit(c.fichier);
            QFile::setPermissions(chemin, droits);
        }
        {
            UtilisateurOrdinaire ordinaire;
            ASSERT_TRUE(ordinaire.ordinaire());
            c.geste(f);
        }
        const QString cause = c.cause.contains(u"%1") ? c.cause.arg(QFileInfo(chemin).absolutePath()) : c.cause;
        const QString attendu = QStringLiteral("« %1 » (%2)").arg(chemin, cause);
        QStringList nommant;
        for (const MessageMontré& m : f.messages.montrés())
            if (m.texte.contains(attendu))
                nommant << m.texte;
        EXPECT_EQ(nommant.size(), 1) << attendu.toStdString() << "\n---\n"
                                     << f.messages.textes().join(u"\n---\n").toStdString();
        EXPECT_FALSE(f.messages.textes().join(u'\n').contains(QStringLiteral("l'écriture a échoué")));
        if (existait) {
            QFile::setPermissions(chemin, Ordinaires);
            EXPECT_EQ(f.dossier.lit(c.fichier), avant);
        } else {
            EXPECT_FALSE(QFileInfo::exists(chemin));
        }
        QFile::setPermissions(f.dossier.chemin(QStringLiteral("Dossiers")), DossierLectureSeule | QFileDevice::WriteOwner);
        QFile::setPermissions(f.dossier.chemin(QStringLiteral("Fermé")), DossierLectureSeule | QFileDevice::WriteOwner);
        f.messages.vide();
        for (int i = 0; i < 3; ++i)
            f.messages.prévoit(RéponseMessage::Non);
        f.fenêtre.close();
    }
    if (sautés > 0)
        GTEST_SKIP() << "le fichier d'un autre utilisateur ne se prépare qu'en superutilisateur";
}

} // namespace essai_droits_fichiers
