// Les boîtes de dialogue, boutons et menus standard de Qt parlent français : les
// traductions de Qt sont chargées au démarrage (ici par l'environnement des essais, comme
// dans les deux programmes).

#include "commun/textes_anglais.h"

#include "core/ui/traductions_qt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString SansMnémonique(QString texte)
{
    return texte.remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
}

TEST(TraductionsQt, ChargeesUneFois)
{
    auto& application = *QCoreApplication::instance();
    EXPECT_TRUE(InstalleTraductionsQt(application));
    EXPECT_TRUE(InstalleTraductionsQt(application));
    EXPECT_EQ(application.findChildren<QTranslator*>(QStringLiteral("traductions_qt")).size(), 1);
}

// La boîte de dialogue des fichiers de Qt (celle des commandes du dessin et de l'image de
// fond) : ses légendes et ses boutons.
TEST(TraductionsQt, DialogueDesFichiers)
{
    QFileDialog dialogue;
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    const struct {
        const char* objet;
        const char* texte;
    } légendes[] = {
        {"lookInLabel", "Voir dans :"},
        {"fileNameLabel", "Nom de fichier :"},
        {"fileTypeLabel", "Fichiers de type :"},
    };
    for (const auto& l : légendes) {
        auto* étiquette = dialogue.findChild<QLabel*>(QString::fromLatin1(l.objet));
        ASSERT_NE(étiquette, nullptr) << l.objet;
        EXPECT_EQ(SansMnémonique(étiquette->text()), QString::fromUtf8(l.texte)) << l.objet;
    }
    auto* boutons = dialogue.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(boutons, nullptr);
    EXPECT_EQ(SansMnémonique(boutons->button(QDialogButtonBox::Save)->text()), QStringLiteral("Enregistrer"));
    EXPECT_EQ(SansMnémonique(boutons->button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Annuler"));
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    EXPECT_EQ(SansMnémonique(boutons->button(QDialogButtonBox::Open)->text()), QStringLiteral("Ouvrir"));
    EXPECT_EQ(TextesAnglais(dialogue), QStringList());
}

TEST(TraductionsQt, BoutonsStandard)
{
    const struct {
        QDialogButtonBox::StandardButton bouton;
        const char* texte;
    } cas[] = {
        {QDialogButtonBox::Ok, "OK"},          {QDialogButtonBox::Cancel, "Annuler"},
        {QDialogButtonBox::Close, "Fermer"},   {QDialogButtonBox::Save, "Enregistrer"},
        {QDialogButtonBox::Open, "Ouvrir"},    {QDialogButtonBox::Yes, "Oui"},
        {QDialogButtonBox::No, "Non"},         {QDialogButtonBox::Apply, "Appliquer"},
        {QDialogButtonBox::Help, "Aide"},      {QDialogButtonBox::Discard, "Ne pas tenir compte"},
        {QDialogButtonBox::Reset, "Réinitialiser"},
    };
    for (const auto& c : cas) {
        QDialogButtonBox boîte(c.bouton);
        EXPECT_EQ(SansMnémonique(boîte.button(c.bouton)->text()), QString::fromUtf8(c.texte)) << c.texte;
    }
}

// Le menu contextuel d'une zone de texte (les cellules de la feuille des coefficients U,
// les boîtes des dialogues) et d'une zone de plusieurs lignes.
TEST(TraductionsQt, MenusContextuelsDesZonesDeTexte)
{
    const QStringList attendus = {QStringLiteral("Annuler"), QStringLiteral("Rétablir"),
                                  QStringLiteral("Couper"),  QStringLiteral("Copier"),
                                  QStringLiteral("Coller"),  QStringLiteral("Supprimer"),
                                  QStringLiteral("Tout sélectionner")};
    auto textes = [](QMenu& menu) {
        QStringList t;
        for (const QAction* a : menu.actions())
            if (!a->isSeparator())
                t << SansMnémonique(a->text());
        return t;
    };
    QLineEdit ligne;
    ligne.setObjectName(QStringLiteral("ligne"));
    std::unique_ptr<QMenu> menuLigne(ligne.createStandardContextMenu());
    EXPECT_EQ(textes(*menuLigne), attendus);
    EXPECT_EQ(TextesAnglaisMenuContextuel(ligne), QStringList());
    QPlainTextEdit lignes;
    std::unique_ptr<QMenu> menuLignes(lignes.createStandardContextMenu());
    EXPECT_EQ(textes(*menuLignes), attendus);
}

} // namespace
