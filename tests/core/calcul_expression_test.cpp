#include "core/calcul_expression.h"

#include <QList>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct MessageAttendu {
    QString texte;
    IcôneMessage icône;
    QString titre;
};

const MessageAttendu LettreRefusée{QStringLiteral("Caractère non compatible."), IcôneMessage::Critique,
                                   QStringLiteral(" Vestrane.")};
const MessageAttendu ParenthèsesEnNombreDifférent{
    QStringLiteral("Erreur du nombre de parenthèses, calcul erroné"), IcôneMessage::Critique,
    QStringLiteral(" Vestrane.")};
const MessageAttendu ÉchecPosition{QStringLiteral("5 : Argument ou appel de procédure incorrect"),
                                   IcôneMessage::Aucune, QString()};
const MessageAttendu ÉchecPasUnNombre{QStringLiteral("13 : Type incompatible"), IcôneMessage::Aucune,
                                      QString()};

struct Cas {
    const char16_t* tapé;
    const char16_t* rendu; // nullptr : rien n'est rendu
    QList<MessageAttendu> messages;
};

TEST(CalculExpression, ValeursEtMessages)
{
    const char16_t* rien = nullptr;
    const QList<Cas> cas = {
        // Priorités, signes, associativité à gauche.
        {u"2+3*4", u"14", {}},
        {u"4-6*2", u"-8", {}},
        {u"10/4", u"2,5", {}},
        {u"8/2/2", u"2", {}},
        {u"1/3", u"0,333333333333333", {}},
        {u"1/3*3", u"1", {}}, // 0,999999999999999 arrondi à l'entier
        {u"0.1+0.2", u"0,3", {}},
        {u"2^3^2", u"64", {}},
        {u"-3^2", u"9", {}},
        {u"2*-3^2", u"18", {}},
        {u"2^-1", u"0,5", {}},
        {u"-2*-3", u"6", {}},
        {u"3-2-1", u"0", {}},
        {u"1-3-5", u"-7", {}},
        // Multiplication implicite.
        {u"2(3+4)", u"14", {}},
        {u"(3+4)2", u"14", {}},
        {u"(1)2(3)4", u"24", {}},
        // Chaque réduction ne remplace que la paire calculée.
        {u"2+9+12+9", u"32", {}},
        {u"5+5+15+5", u"30", {}},
        // Résultats intermédiaires en forme exponentielle relus comme opérandes.
        {u"1+0.00002*3*2", u"1,00012", {}},
        {u"5+10^20", u"1E+20", {}},
        {u"(10^20)*2", u"2E+20", {}},
        // Comparaisons : vrai -1, faux 0 ; les additions d'abord.
        {u"2<3", u"-1", {}},
        {u"3<2", u"0", {}},
        {u"1+1<3", u"-1", {}},
        {u"1+2=3", u"-1", {}},
        {u"2>=3", u"0", {}},
        // Base négative entre parenthèses.
        {u"(-2)^2*1", u"4", {}},
        {u"(-2)^3*1", u"-8", {}},
        {u"2*(3-5)^2*1", u"8", {}},
        {u"(-2)^2", u"4", {}},   // l'exposant va jusqu'à la fin du texte
        {u"3-(-2)^2", u"-1", {}},
        // Saisie nettoyée, rendue sans évaluation quand c'est déjà un nombre.
        {u"2.5", u"2,5", {}},
        {u"7", u"7", {}},
        {u"", u"", {}},
        {u"1..5", u"1,5", {}},
        {u"2**3", u"6", {}},
        {u"8//2", u"4", {}},
        {u"1\u00A0000+1", u"1001", {}}, // espace insécable d'un groupement retirée
        // Lettres refusées.
        {u"abc", rien, {LettreRefusée}},
        {u"1e5", rien, {LettreRefusée}},
        // Échecs : le texte tapé revient tel quel.
        {u"5/0", u"5/0", {}},
        {u"2+1/0", u"2+1/0", {}},
        {u"10^400", u"10^400", {}},
        {u"(-8)^0.5", u"(-8)^0.5", {}},
        {u"(1+2", u"(1+2", {ParenthèsesEnNombreDifférent, ÉchecPosition}},
        {u"5*2)", u"10", {ParenthèsesEnNombreDifférent}},
        {u"()", u"()", {ÉchecPasUnNombre}},
        {u"1<2+1", u"1<2+1", {ÉchecPosition}},
        {u"(1<2+1)", u"(1<2+1)", {ÉchecPosition, ÉchecPasUnNombre}},
        // Rien à calculer : l'évaluation s'arrête au lieu de tourner sans fin.
        {u"1.2.3", u"1.2.3", {}},
        {u",", u",", {}},
        {u".", u".", {}},
        // Une espace ordinaire est prise pour un opérateur : 2 + 3 ne fait pas 5.
        {u"2 + 3", u" 3", {}},
        {u"   ", u"", {}},
    };
    for (const Cas& c : cas) {
        const QString tapé = QString::fromUtf16(c.tapé);
        std::optional<QString> attendu;
        if (c.rendu)
            attendu = QString::fromUtf16(c.rendu);
        MessagesScriptés messages;
        const std::optional<QString> rendu = CalculExpression(tapé, messages);
        EXPECT_EQ(rendu, attendu) << tapé.toStdString() << " → "
                                  << rendu.value_or(QStringLiteral("(rien)")).toStdString();
        const QList<MessageMontré>& montrés = messages.montrés();
        ASSERT_EQ(montrés.size(), c.messages.size()) << tapé.toStdString();
        for (qsizetype i = 0; i < montrés.size(); ++i) {
            EXPECT_EQ(montrés.at(i).texte, c.messages.at(i).texte) << tapé.toStdString();
            EXPECT_EQ(montrés.at(i).icône, c.messages.at(i).icône) << tapé.toStdString();
            EXPECT_EQ(montrés.at(i).titre, c.messages.at(i).titre) << tapé.toStdString();
            EXPECT_EQ(montrés.at(i).boutons, BoutonsMessage::Ok);
        }
    }
}

TEST(CalculExpression, ÉtapesSéparées)
{
    MessagesMuets muets;
    CalculatriceExpression calc(muets);
    EXPECT_EQ(calc.InsereMultiplications(QStringLiteral("(2)(3)")), QStringLiteral("(2)*(3)"));
    EXPECT_EQ(calc.InsereMultiplications(QStringLiteral("(1)2(3)4")), QStringLiteral("(1)*2*(3)*4"));

    calc.InitOperateurs();
    ASSERT_EQ(calc.Opérateurs(),
              QStringLiteral("^ / * <= >= = > <").split(u' '));
    // Un résultat à moins de 1e-10 d'un entier devient cet entier ; une opération
    // impossible rend un texte vide.
    EXPECT_EQ(calc.AppliqueOperateur(QStringLiteral("1e-11+0"), CodeOpérateur::Addition), QStringLiteral("0"));
    EXPECT_EQ(calc.AppliqueOperateur(QStringLiteral("0,99999999999999*1"), CodeOpérateur::Multiplication), QStringLiteral("1"));
    EXPECT_EQ(calc.AppliqueOperateur(QStringLiteral("0/0"), CodeOpérateur::Division), QString());
    EXPECT_EQ(calc.AppliqueOperateur(QStringLiteral("2*"), CodeOpérateur::Multiplication), QString());
    EXPECT_EQ(calc.AppliqueOperateur(QStringLiteral("3<=3"), CodeOpérateur::InférieurOuÉgal), QStringLiteral("-1"));
    // La soustraction sans rien à gauche avance DébutNombre : le signe n'est plus un
    // opérateur pour la suite du calcul.
    EXPECT_EQ(calc.DébutNombre(), 1);
    EXPECT_EQ(calc.AppliqueOperateur(QStringLiteral("-2"), CodeOpérateur::Soustraction), QStringLiteral("-2"));
    EXPECT_EQ(calc.DébutNombre(), 2);

    EXPECT_TRUE(CalculatriceExpression::EstLettre(u'Q'));
    EXPECT_FALSE(CalculatriceExpression::EstLettre(u'é'));
    EXPECT_TRUE(calc.EstOperateur(u','));
    EXPECT_TRUE(calc.EstOperateur(u'<'));
    EXPECT_FALSE(calc.EstOperateur(u'('));
}

// Pour tous les textes courts sur un alphabet d'opérateurs et de chiffres, le calcul
// finit et rend un nombre, ou le texte tapé (vide pour un texte blanc).
TEST(CalculExpression, TermineToujours)
{
    const QString alphabet = QStringLiteral("12,.+-*/^()<= ");
    MessagesMuets muets;
    QList<QString> textes = {QString()};
    for (int longueur = 1; longueur <= 4; ++longueur) {
        QList<QString> suivants;
        for (const QString& t : std::as_const(textes))
            if (t.size() == longueur - 1)
                for (QChar c : alphabet)
                    suivants.append(t + c);
        textes += suivants;
    }
    for (const QString& t : std::as_const(textes)) {
        CalculatriceExpression calc(muets);
        const std::optional<QString> r = calc.CalculExpression(t);
        ASSERT_TRUE(r.has_value()) << t.toStdString();
        const bool blanc = t.trimmed().isEmpty() && !t.contains(u'\t');
        EXPECT_TRUE(NombreDuCalcul(*r) || *r == t || (blanc && r->isEmpty()))
            << '"' << t.toStdString() << "\" → \"" << r->toStdString() << '"';
    }
}

} // namespace
