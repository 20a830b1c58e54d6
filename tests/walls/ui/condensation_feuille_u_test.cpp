// Le passage de la feuille des coefficients U à la vérification de condensation : après
// le calcul d'un bloc opaque dont toutes les couches ont une épaisseur, la fenêtre de la
// feuille montre la condensation sur son bloc ; la vraie fenêtre rend la feuille comme
// elle l'a trouvée.

#include "walls/ui/frm_coefficient_u_calcul.h"

#include "condensation/ui/frm_condensation.h"
#include "core/ui/vue_grille.h"
#include "walls/condensation_feuille_u.h"
#include "walls/feuille_u.h"

#include "commun/application_test.h"
#include "walls/banc_feuille_u.h"
#include "walls/ui/liste_feuille_u_essai.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Demande {
    Grille* feuille;
    int ligneCourante;
    int début;
    int fin;
    Couleur interface;
    Couleur saisie;
    bool* liste;
};

class VérificationNotée : public VérificationCondensation {
public:
    void montre(FeuilleCondensation f) override
    {
        demandes.append({&f.FeuilleU, f.LigneCourante, f.LigneDébutBloc, f.LigneFinBloc, f.CouleurInterface,
                         f.CouleurSaisie, f.ListeTypeOuverte});
    }
    QList<Demande> demandes;
};

// La fenêtre de la feuille sans autres passages, sur une bibliothèque vide, dans un
// dossier programme temporaire.
struct Banc {
    QTemporaryDir dossier;
    QByteArray ancien = qgetenv("OMBRELIS_DOSSIER");
    FeuilleU feuille;
    MessagesScriptés messages;
    DrapeauxTraitement drapeaux;
    std::unique_ptr<Frm_Coefficient_U_Calcul> fenêtre;

    Banc()
    {
        ApplicationDeTest();
        qputenv("OMBRELIS_DOSSIER", dossier.path().toUtf8());
        feuille.CouleurInterface = 16247773;
        feuille.CouleurSaisie = 16777215;
        fenêtre = std::make_unique<Frm_Coefficient_U_Calcul>(feuille, messages, drapeaux,
                                                             dossier.filePath(QStringLiteral("Bibliothèque Parois.txt")));
        fenêtre->charge();
        fenêtre->show();
        QCoreApplication::processEvents();
    }
    ~Banc() { qputenv("OMBRELIS_DOSSIER", ancien); }

    VueGrille* vue() const { return fenêtre->feuille(); }
    void clic(int ligne, int colonne, Qt::MouseButton bouton = Qt::LeftButton)
    {
        vue()->montreCellule(ligne, colonne);
        QTest::mouseClick(vue(), bouton, {}, vue()->rectangleCellule(ligne, colonne).center());
    }
    void tape(int ligne, int colonne, const QString& texte)
    {
        clic(ligne, colonne);
        QTest::keyClick(vue(), 'x');
        QLineEdit* éditeur = fenêtre->éditeur();
        ASSERT_TRUE(éditeur->isVisible());
        éditeur->setText(texte);
        QTest::keyClick(éditeur, Qt::Key_Return);
    }
    // Un « Mur Ext. » en ligne r.
    void murExtérieur(int r)
    {
        clic(r, ColonneU::Paroi);
        clic(r, ColonneU::Paroi, Qt::RightButton);
        CliqueDansLaListeDeLaFeuille(*fenêtre, QStringLiteral("Mur Ext."));
    }
};

TEST(CondensationFeuilleU, LaFeuilleDonneSesChamps)
{
    FeuilleU f;
    f.LigneCourante = 7;
    f.CouleurSaisie = 123;
    f.CouleurInterface = 456;
    FeuilleCondensation c = FeuillePourCondensation(f);
    EXPECT_EQ(&c.FeuilleU, &f.grille);
    EXPECT_EQ(c.LigneCourante, 7);
    EXPECT_EQ(c.CouleurSaisie, 123);
    EXPECT_EQ(c.CouleurInterface, 456);
    EXPECT_EQ(c.ListeTypeOuverte, &f.ListeTypeOuverte);
    // Le bloc que la condensation retrouve revient à la feuille.
    c.LigneDébutBloc = 4;
    c.LigneFinBloc = 9;
    EXPECT_EQ(f.LigneDébutBloc, 4);
    EXPECT_EQ(f.LigneFinBloc, 9);
}

TEST(CondensationFeuilleU, CalculDUnMurAvecToutesSesEpaisseurs)
{
    Banc b;
    VérificationNotée notée;
    b.fenêtre->fixeVérificationCondensation(&notée);
    const int r = 4;
    b.murExtérieur(r);
    // La couche vide du modèle : pas de condensation.
    EXPECT_TRUE(notée.demandes.isEmpty());

    b.tape(r + 1, ColonneU::Composant, QStringLiteral("Béton plein"));
    b.tape(r + 1, ColonneU::Épaisseur, QStringLiteral("0.20"));
    b.tape(r + 1, ColonneU::Conductivité, QStringLiteral("1.75"));
    ASSERT_FALSE(notée.demandes.isEmpty());
    const Demande& d = notée.demandes.last();
    EXPECT_EQ(d.feuille, &b.feuille.grille);
    EXPECT_EQ(d.début, r);
    EXPECT_EQ(d.fin, r + 2);
    EXPECT_EQ(d.ligneCourante, r + 1);
    EXPECT_EQ(d.interface, b.feuille.CouleurInterface);
    EXPECT_EQ(d.saisie, b.feuille.CouleurSaisie);
    EXPECT_EQ(d.liste, &b.feuille.ListeTypeOuverte);
}

TEST(CondensationFeuilleU, LaFenetreDeCondensationLaisseLeClavierALaFeuille)
{
    Banc b;
    b.messages.vide(); // la bibliothèque absente du dossier vide, dite au chargement
    const int r = 4;
    b.murExtérieur(r);
    b.tape(r + 1, ColonneU::Composant, QStringLiteral("Béton plein"));
    // Dès que la couche a une épaisseur, le calcul du bloc montre la condensation, au-dessus
    // de la feuille, qui garde le clavier et sa cellule.
    b.tape(r + 1, ColonneU::Épaisseur, QStringLiteral("0.20"));
    QApplication::processEvents();
    auto* f = b.fenêtre->findChild<Frm_Condensation*>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_FALSE(f->vueSaisies()->grille()->texte(1, int(ColonneSaisie::TSi)).isEmpty());
    // Activée par la plate-forme qui la montre, elle rend l'activation à la feuille.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == b.fenêtre.get(); }, 1000));
    EXPECT_EQ(QApplication::focusWidget(), b.vue());
    EXPECT_EQ(b.feuille.grille.ligneCourante(), r + 1);
    EXPECT_EQ(b.feuille.grille.colonneCourante(), ColonneU::Épaisseur);
    // La couche prend la couleur de sa bande pendant que la fenêtre est montrée.
    EXPECT_EQ(b.feuille.grille.format(r + 1, ColonneU::Composant).couleurFond, CouleurCouche(1));

    // Ce qui est tapé ensuite va à la feuille : la flèche droite mène à λ, la frappe ouvre
    // l'éditeur, Entrée valide. La fenêtre d'avant s'est fermée à la première touche (la
    // couche a repris son fond) ; le calcul en montre une nouvelle, une seule.
    auto frappe = [](int touche, const QString& texte = {}) {
        QWidget* à = QApplication::focusWidget();
        ASSERT_NE(à, nullptr);
        QTest::sendKeyEvent(QTest::Press, à, Qt::Key(touche), texte, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, à, Qt::Key(touche), texte, Qt::NoModifier);
        QApplication::processEvents();
    };
    // Une touche de modification seule (Alt tenu pour Alt+Tab, qui va à la fenêtre de
    // condensation) ne change rien à la feuille : la fenêtre reste montrée.
    const QPointer<Frm_Condensation> montrée = f;
    for (const Qt::Key modification : {Qt::Key_Alt, Qt::Key_Shift, Qt::Key_Control}) {
        frappe(modification);
        ASSERT_TRUE(montrée);
        EXPECT_TRUE(montrée->isVisible()) << modification;
        EXPECT_EQ(b.feuille.grille.format(r + 1, ColonneU::Composant).couleurFond, CouleurCouche(1));
    }
    frappe(Qt::Key_Right);
    EXPECT_EQ(b.feuille.grille.format(r + 1, ColonneU::Composant).couleurFond, b.feuille.CouleurSaisie);
    for (const QChar c : QStringLiteral("1,75"))
        frappe(Qt::Key_unknown, QString(c));
    frappe(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == b.fenêtre.get(); }, 1000));
    EXPECT_EQ(b.feuille.texte(r + 1, ColonneU::Conductivité), QStringLiteral("1.750"));
    EXPECT_EQ(b.feuille.texte(r + 3, ColonneU::UJour), QStringLiteral("3.52"));
    EXPECT_TRUE(b.messages.textes().isEmpty()) << b.messages.textes().join(u'\n').toStdString();
    int montrées = 0;
    for (auto* c : b.fenêtre->findChildren<Frm_Condensation*>())
        if (c->isVisible())
            ++montrées;
    EXPECT_EQ(montrées, 1);

    // Un clic sur la feuille la ferme : les couches reprennent leur fond de saisie, et les
    // ambiances sont gardées.
    b.clic(r + 1, ColonneU::Composant);
    QApplication::processEvents();
    EXPECT_EQ(b.feuille.grille.format(r + 1, ColonneU::Composant).couleurFond, b.feuille.CouleurSaisie);
    for (auto* c : b.fenêtre->findChildren<Frm_Condensation*>())
        EXPECT_FALSE(c->isVisible());
    EXPECT_TRUE(QFile::exists(b.dossier.filePath(QStringLiteral("Condensation.txt"))));
    EXPECT_EQ(b.drapeaux.EtatTraitement, 0);
}

} // namespace
