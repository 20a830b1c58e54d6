// Chaque champ où une personne tape un nombre, dans les vraies fenêtres des deux programmes
// atteintes comme on les atteint, la boucle des événements tournant : « 19,5 » et « 19.5 »
// (ou le nombre que le champ accepte, tapé avec la virgule puis avec le point) donnent le
// même nombre montré, calculé et enregistré ; « abc », une valeur absurde et rien (là où
// le vide n'a pas de sens) sont refusés par un message qui nomme le champ et ce qu'il
// accepte, la boîte reprenant la valeur d'avant et le curseur (même laissée par Tab), et
// rien n'en est calculé ni enregistré. Ce qui est tapé ensuite dans le champ refusé, même
// après un clic dans le champ, remplace la valeur qu'il a reprise, au lieu de s'y ajouter ; l'éditeur d'une cellule
// s'ouvre sur la valeur choisie, que la frappe remplace. Un nombre de milliers se tape aussi
// avec une espace (« 1 212,5 ») ; des chiffres qu'une espace sépare sans grouper des
// milliers (« 12 12,5 ») sont refusés, jamais lus collés. Dans les champs qui les essaient,
// « -0 » se montre et se garde « 0 », « 1e3 » « 1000 », et « ٣ » est refusé, jamais écarté.

#include "nombres_tapes_essai.h"
#include "nombres_tapes_parois.h"
#include "nombres_tapes_pieces.h"
#include "nombres_tapes_reglages.h"
#include "nombres_tapes_site.h"
#include "nombres_tapes_u.h"

#include "core/saisie_nombre.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace essai_nombres_tapes {

using namespace NombresTapés;

namespace {

std::vector<ChampTapé> TousLesChamps()
{
    std::vector<ChampTapé> champs;
    for (std::vector<ChampTapé> (*groupe)() :
         {&ChampsDuDialogueDesPièces, &ChampsDuSite, &ChampsDesRéglages, &ChampsDeLaFeuilleU, &ChampsDuDialogueDesParois,
          &ChampsDeLaSaisieDesBaies, &ChampsDesPartiesDeFenêtre, &ChampsDesPontsThermiques})
        for (ChampTapé& c : groupe())
            champs.push_back(std::move(c));
    return champs;
}

const std::vector<ChampTapé>& Champs()
{
    static const std::vector<ChampTapé> champs = TousLesChamps();
    return champs;
}

class ChaqueChampDeNombre : public testing::TestWithParam<int> {};

// Une saisie sur un banc neuf : ce que le champ montre, calcule et enregistre ensuite, et
// les messages montrés.
struct Issue {
    QString montré, calculé, enregistré;
    // Ce que le champ montre après la saisie tapée ensuite (`Saisie::puis`).
    QString montréPuis;
    bool puisTapé = false;
    QString montréAilleurs;
    QStringList messages, chiffres;
    // La touche qui a terminé la saisie, et le champ a-t-il ensuite le focus ?
    Qt::Key fin = Qt::Key_Tab;
    bool auFocus = false;
};

Issue Saisit(const ChampTapé& c, const QString& texte, QString* calculéAvant = nullptr,
             QString* enregistréAvant = nullptr, const QString& puis = {})
{
    // Le banc neuf d'abord, seul : les fenêtres que sa préparation ouvre ne sont menées que
    // par les siennes.
    if (enregistréAvant) {
        Banc neuf;
        if (c.prépare)
            c.prépare(neuf);
        *enregistréAvant = c.enregistré(neuf);
    }
    Banc b;
    if (c.prépare)
        c.prépare(b);
    if (calculéAvant)
        *calculéAvant = c.calculé(b);
    Saisie s;
    s.texte = texte;
    s.puis = puis;
    c.mène(b, s);
    Issue i;
    i.montré = s.montré;
    i.montréPuis = s.montréPuis;
    i.puisTapé = s.puisTapé;
    i.fin = s.fin;
    i.auFocus = s.auFocus;
    i.calculé = c.calculé(b);
    if (c.montréAilleurs)
        i.montréAilleurs = c.montréAilleurs(b);
    if (c.chiffres)
        i.chiffres = c.chiffres(b);
    i.messages = b.f.messages.textes();
    if (c.changeLaPerteDAutresPièces)
        i.messages.removeIf([](const QString& m) {
            return m.contains(QStringLiteral(" perd maintenant ")) && m.endsWith(QStringLiteral("compte maintenant."));
        });
    b.f.messages.vide();
    i.enregistré = c.enregistré(b);
    EXPECT_TRUE(b.dialogues.autres.isEmpty()) << b.dialogues.autres.join(u'\n').toStdString();
    return i;
}

TEST_P(ChaqueChampDeNombre, LuCommeMontréOuRefusé)
{
    const ChampTapé& c = Champs().at(std::size_t(GetParam()));
    const QString début = QStringLiteral("« %1 » : ").arg(c.champ);

    // Avec la virgule, puis avec le point : le nombre montré (écrit avec le point), calculé
    // et enregistré est celui qui a été tapé, sans aucun message ; les chiffres qui en
    // découlent sont ceux du même nombre.
    QList<QStringList> chiffres;
    const QString montréVirgule = c.montréVirgule.isEmpty() ? SaisieNormalisée(c.virgule) : c.montréVirgule;
    const QString montréPoint = c.montréPoint.isEmpty() ? SaisieNormalisée(c.point) : c.montréPoint;
    std::vector<std::pair<QString, QString>> acceptés = {{c.virgule, montréVirgule}, {c.point, montréPoint}};
    acceptés.insert(acceptés.end(), c.aussi.cbegin(), c.aussi.cend());
    for (const auto& [nombre, attendu] : acceptés) {
        SCOPED_TRACE(nombre.toStdString());
        const Issue i = Saisit(c, nombre);
        EXPECT_EQ(i.montré, attendu);
        if (c.montréAilleurs) {
            EXPECT_EQ(i.montréAilleurs, attendu);
        }
        EXPECT_TRUE(MêmeNombre(i.calculé, attendu)) << i.calculé.toStdString();
        EXPECT_TRUE(MêmeNombre(i.enregistré, attendu)) << i.enregistré.toStdString();
        EXPECT_TRUE(i.messages.isEmpty()) << i.messages.join(u'\n').toStdString();
        if (chiffres.size() < 2)
            chiffres << i.chiffres;
    }
    if (c.chiffres && MêmeNombre(c.virgule, c.point)) {
        EXPECT_EQ(chiffres.at(0), chiffres.at(1));
    }

    // Ce qui n'est pas un nombre, une valeur absurde, et rien là où le vide n'a pas de sens :
    // un seul message, qui nomme le champ ; la boîte montre de nouveau la valeur d'avant,
    // le calcul et le dessin enregistré la gardent. Laissé par Tab, le champ refusé reprend
    // le curseur une fois le message dit, comme après Entrée, au lieu du champ suivant.
    std::vector<std::pair<QString, QString>> refusés = {{QStringLiteral("abc"), {}}, {c.absurde, {}}};
    if (!c.videPermis)
        refusés.emplace_back();
    refusés.insert(refusés.end(), c.refusésAussi.cbegin(), c.refusésAussi.cend());
    for (const auto& [texte, raison] : refusés) {
        SCOPED_TRACE(("« " + texte + " »").toStdString());
        QString calculéAvant, enregistréAvant;
        const Issue i = Saisit(c, texte, &calculéAvant, &enregistréAvant);
        ASSERT_EQ(i.messages.size(), 1) << i.messages.join(u'\n').toStdString();
        EXPECT_TRUE(i.messages.front().startsWith(début)) << i.messages.front().toStdString();
        EXPECT_TRUE(i.messages.front().contains(QStringLiteral("Le champ accepte "))) << i.messages.front().toStdString();
        EXPECT_TRUE(i.messages.front().contains(raison)) << i.messages.front().toStdString();
        EXPECT_TRUE(MêmeNombre(i.montré, calculéAvant)) << i.montré.toStdString() << " / " << calculéAvant.toStdString();
        EXPECT_EQ(i.calculé, calculéAvant);
        EXPECT_EQ(i.enregistré, enregistréAvant);
        if (i.fin == Qt::Key_Tab) {
            EXPECT_TRUE(i.auFocus) << "le curseur a quitté le champ refusé";
        }
    }

    // Refusé, le champ a repris sa valeur et le curseur : le nombre tapé ensuite, après un
    // clic dans le champ et sans rien effacer, la remplace (« 19.5 » sur 20 ne se lit pas
    // « 2019.5 »), sans autre message.
    {
        SCOPED_TRACE("tapé après le refus de « abc »");
        const Issue i = Saisit(c, QStringLiteral("abc"), nullptr, nullptr, c.point);
        if (i.puisTapé) {
            EXPECT_EQ(i.montréPuis, montréPoint);
            EXPECT_EQ(i.messages.size(), 1) << i.messages.join(u'\n').toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NombresTapés, ChaqueChampDeNombre, testing::Range(0, int(Champs().size())),
                         [](const testing::TestParamInfo<int>& i) { return NomDuCas(Champs().at(std::size_t(i.param))); });

} // namespace

} // namespace essai_nombres_tapes
