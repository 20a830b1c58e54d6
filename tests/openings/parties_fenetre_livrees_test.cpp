// Les menuiseries et les intercalaires livrés sont ceux des tableaux publics dont ils sont
// tirés (data/SOURCES.md) : chaque valeur de ces tableaux a sa ligne, avec la valeur du
// tableau, et chaque menuiserie se choisit dans un bloc de fenêtre en nommant sa matière.

#include "core/calcul_expression.h"
#include "core/dossier_programme.h"
#include "core/messages.h"
#include "openings/bibliotheque_pieces.h"

#include "port_bloc_note.h"

#include <gtest/gtest.h>

namespace {

QList<QStringList> BibliothèqueLivrée(GenrePièce genre)
{
    return LitBibliothèquePièces(DossierProgramme::donnéesLivrées() + NomFichierPièces(genre).replace(u'\\', u'/'),
                                 genre);
}

// Uf des menuiseries bois selon l'épaisseur du profilé (mm) : feuillus (λ 0.18) et
// résineux (λ 0.13), tableau « D.1 » de la page d'energieplus-lesite.be.
const struct {
    int épaisseur;
    const char* feuillus;
    const char* résineux;
} Bois[] = {
    {50, "2.36", "2.00"}, {60, "2.20", "1.93"},  {70, "2.08", "1.78"},  {80, "1.96", "1.67"},
    {90, "1.86", "1.58"}, {100, "1.75", "1.48"}, {110, "1.68", "1.40"}, {120, "1.58", "1.32"},
    {130, "1.50", "1.25"}, {140, "1.40", "1.18"}, {150, "1.34", "1.12"},
};

// Uf des menuiseries métalliques à rupture de pont thermique selon la plus petite distance d
// entre profilés (mm), tableau « D.2 » de la même page.
const struct {
    int distance;
    const char* uf;
} Métal[] = {
    {8, "4.51"},  {10, "4.19"}, {12, "3.91"}, {14, "3.76"}, {16, "3.59"}, {18, "3.43"}, {20, "3.28"}, {22, "3.21"},
    {24, "3.07"}, {26, "3.04"}, {28, "3.00"}, {30, "2.97"}, {32, "2.96"}, {34, "2.95"}, {36, "2.93"},
};

TEST(PartiesFenetreLivrees, MenuiseriesDesTableauxPublics)
{
    QList<QStringList> attendues = {
        // Les quatre lignes d'avant, inchangées, puis les deux PVC de la même page.
        {"Menuiserie PVC à deux chambres creuses", "2.2"},
        {"Menuiserie PVC à trois chambres creuses", "2.0"},
        {"Menuiserie polyuréthane à âme métallique, épaisseur de polyuréthane >= 5 mm", "2.8"},
        {"Menuiserie métallique sans rupture de pont thermique (à vérifier)", "5.9"},
        {"Menuiserie PVC à quatre chambres creuses", "1.8"},
        {"Menuiserie PVC à cinq chambres creuses", "1.6"},
    };
    for (const auto& b : Bois)
        attendues << QStringList{QStringLiteral("Menuiserie bois feuillus, conductivité 0.18 W/(m.K), profilé de %1 mm "
                                                "d'épaisseur")
                                     .arg(b.épaisseur),
                                 QString::fromUtf8(b.feuillus)};
    for (const auto& b : Bois)
        attendues << QStringList{QStringLiteral("Menuiserie bois résineux, conductivité 0.13 W/(m.K), profilé de %1 mm "
                                                "d'épaisseur")
                                     .arg(b.épaisseur),
                                 QString::fromUtf8(b.résineux)};
    for (const auto& m : Métal)
        attendues << QStringList{QStringLiteral("Menuiserie métallique à rupture de pont thermique, plus petite "
                                                "distance d entre profilés métalliques de %1 mm")
                                     .arg(m.distance),
                                 QString::fromUtf8(m.uf)};
    EXPECT_EQ(BibliothèqueLivrée(GenrePièce::Menuiseries), attendues);
}

TEST(PartiesFenetreLivrees, ChaqueMenuiserieSeChoisitParSaMatiere)
{
    MessagesScriptés messages;
    CalculatriceExpression calculatrice(messages);
    for (const QStringList& ligne : BibliothèqueLivrée(GenrePièce::Menuiseries)) {
        PortBlocNoté bloc;
        bloc.fixeTexte(10, 6, QStringLiteral("Coefficient des profils de menuiserie (Uf) :"));
        ChoisitPièce(bloc, calculatrice, ligne);
        const QString désignation = ligne.value(0);
        const QString matière = désignation.startsWith(u"Menuiserie bois")           ? QStringLiteral("bois")
            : désignation.startsWith(u"Menuiserie métallique")                       ? QStringLiteral("métallique")
            : désignation.startsWith(u"Menuiserie polyuréthane")                     ? QStringLiteral("polyuréthane")
                                                                                     : QStringLiteral("PVC");
        EXPECT_EQ(bloc.texte(10, 6), QStringLiteral("Coefficient des profils de menuiserie %1 (Uf) :").arg(matière))
            << désignation.toStdString();
        EXPECT_EQ(bloc.texte(10, 9).toDouble(), ligne.value(1).toDouble()) << désignation.toStdString();
        EXPECT_EQ(bloc.appels, QStringList({"recalcule 10"})) << désignation.toStdString();
    }
    EXPECT_TRUE(messages.montrés().isEmpty());
}

TEST(PartiesFenetreLivrees, IntercalairesDuTableauPublic)
{
    // ψg des vitrages multiples (NF EN ISO 10077-1, valeurs par défaut reprises par
    // energieplus-lesite.be) : encadrement × couche × intercalaire.
    const struct {
        const char* encadrement;
        const char* sansCoucheNormal;
        const char* sansCoucheIsolant;
        const char* avecCoucheNormal;
        const char* avecCoucheIsolant;
    } tableau[] = {
        {"menuiserie bois ou PVC", "0.06", "0.05", "0.08", "0.06"},
        {"menuiserie métallique à rupture de pont thermique", "0.08", "0.06", "0.11", "0.08"},
        {"menuiserie métallique sans rupture de pont thermique", "0.02", "0.01", "0.05", "0.04"},
    };
    QMap<QString, QString> attendues;
    for (const auto& t : tableau) {
        const QString e = QString::fromUtf8(t.encadrement);
        attendues.insert("Intercalaire métallique, vitrage non traité, " + e, t.sansCoucheNormal);
        attendues.insert("Intercalaire à isolation améliorée, vitrage non traité, " + e, t.sansCoucheIsolant);
        attendues.insert("Intercalaire métallique, vitrage faible émissivité, " + e, t.avecCoucheNormal);
        attendues.insert("Intercalaire à isolation améliorée, vitrage faible émissivité, " + e, t.avecCoucheIsolant);
    }
    QMap<QString, QString> livrées;
    for (const QStringList& l : BibliothèqueLivrée(GenrePièce::WarmEdge)) {
        EXPECT_FALSE(livrées.contains(l.value(0))) << l.value(0).toStdString();
        livrées.insert(l.value(0), l.value(1));
    }
    EXPECT_EQ(livrées, attendues);
}

TEST(PartiesFenetreLivrees, AucunCoffreDeVoletLivre)
{
    // Aucune valeur publique de Uc n'a été trouvée : la bibliothèque des coffres est vide.
    EXPECT_TRUE(BibliothèqueLivrée(GenrePièce::CoffreVolets).isEmpty());
}

} // namespace
