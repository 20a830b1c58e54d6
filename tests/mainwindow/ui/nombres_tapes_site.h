#pragma once
// Les nombres du site de l'étude : l'altitude et la température extérieure corrigée, tapées
// dans la fenêtre du site (menu de la grille des propriétés, « Site de l'étude… ») et
// laissées par Tab, puis la fenêtre fermée par sa case ; et dans la feuille des
// déperditions (menu de la grille sur le séjour, « Estimation des pertes de chaleur… »),
// la cellule cliquée, validée par Entrée. Le nombre calculé est celui que le calcul des
// pertes lit dans la feuille ; l'enregistré, celui du dessin relu.

#include "grille_proprietes_essai.h"
#include "nombres_tapes_essai.h"

#include "core/nombres.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/ui/frm_deperditions.h"
#include "heatloss/ui/frm_site_etude.h"

namespace NombresTapés {

inline std::vector<ChampTapé> ChampsDuSite()
{
    using namespace DispositionPertes;
    const auto altitude = [](const Etude& é) { return NombreEnTexte(ValeurNumérique(é.déperditions.altitude())); };
    const auto température = [](const Etude& é) {
        return NombreEnTexte(ValeurNumérique(é.déperditions.températureExtérieure()));
    };
    const auto lus = [](std::function<QString(const Etude&)> lu) {
        return std::pair{std::function<QString(Banc&)>([lu](Banc& b) { return lu(b.f.étude); }),
                         std::function<QString(Banc&)>([lu](Banc& b) { return lu(*b.enregistréEtRelu()); })};
    };
    // La boîte de la fenêtre du site, quittée par Tab ; la fenêtre fermée par sa case.
    const auto dansLeSite = [](bool altitude) {
        return [altitude](Banc& b, Saisie& s) {
            b.dialogues.site = [&s, altitude](Frm_SiteEtude& site) {
                s.tapeDans(*(altitude ? site.boîteAltitude() : site.boîteTempérature()));
                site.close();
            };
            b.f.menuDeLaGrille(QStringLiteral("ActionSiteEtude"));
        };
    };
    // La cellule de la feuille des déperditions du séjour, validée par Entrée ; la fenêtre
    // fermée par sa case.
    const auto dansLaFeuille = [](int ligne) {
        return [ligne](Banc& b, Saisie& s) {
            s.fin = Qt::Key_Return;
            b.dialogues.pertes = [&s, ligne](Frm_Deperditions& d) {
                s.lecture = [&d, ligne] { return d.vueFeuille()->grille()->texte(ligne, PremièreColonneValeur).trimmed(); };
                ClicGrille(d.vueFeuille(), ligne, PremièreColonneValeur);
                QApplication::processEvents();
                EXPECT_TRUE(d.boîte()->isVisible()) << ligne;
                // Un clic sur la cellule, puis la frappe, qui remplace la valeur montrée.
                s.surCellule = true;
                s.tapeDans(*d.boîte());
                d.close();
            };
            b.f.clic(DansLeSéjour.x(), DansLeSéjour.y());
            b.f.menuDeLaGrille(QStringLiteral("ActionPertesChaleur"));
        };
    };
    std::vector<ChampTapé> champs;
    const auto ajoute = [&](const QString& fenêtre, const QString& champ, const QString& virgule, const QString& point,
                            const QString& absurde, std::function<void(Banc&, Saisie&)> mène,
                            std::pair<std::function<QString(Banc&)>, std::function<QString(Banc&)>> lu) {
        ChampTapé c = ChampTapé::Nommé(fenêtre, champ, virgule, point, absurde);
        c.mène = std::move(mène);
        c.calculé = lu.first;
        c.enregistré = lu.second;
        c.chiffres = [](Banc& b) { return PertesGardées(b.f.étude.plan); };
        champs.push_back(std::move(c));
    };
    const QString site = QStringLiteral("Site de l'étude"), feuille = QStringLiteral("Feuille des déperditions");
    // L'altitude de milliers de mètres se tape aussi avec une espace pour les milliers ; des
    // chiffres qu'une espace sépare autrement sont refusés, jamais lus collés (1212,5).
    const auto milliers = [&] {
        champs.back().aussi = {{QStringLiteral("1 312,5"), QStringLiteral("1312.5")}};
        champs.back().refusésAussi = {{QStringLiteral("12 12,5"), QStringLiteral("groupes de trois chiffres")}};
    };
    ajoute(site, QStringLiteral("Altitude (m)"), QStringLiteral("1212,5"), QStringLiteral("1212.5"),
           QStringLiteral("99999"), dansLeSite(true), lus(altitude));
    milliers();
    // Un zéro signé se garde « 0 », un exposant comme le nombre qu'il écrit ; des chiffres
    // d'une autre écriture sont refusés, jamais écartés en silence.
    champs.back().aussi.emplace_back(QStringLiteral("-0"), QStringLiteral("0"));
    champs.back().aussi.emplace_back(QStringLiteral("1e3"), QStringLiteral("1000"));
    champs.back().refusésAussi.emplace_back(QStringLiteral("\u0663"), QStringLiteral("« \u0663 » n'est pas un nombre."));
    ajoute(site, QStringLiteral("Température extérieure corrigée"), QStringLiteral("-12,5"), QStringLiteral("-12.5"),
           QStringLiteral("-99999"), dansLeSite(false), lus(température));
    ajoute(feuille, QStringLiteral("Altitude (m)"), QStringLiteral("1212,5"), QStringLiteral("1212.5"),
           QStringLiteral("-9000"), dansLaFeuille(LigneAltitude), lus(altitude));
    milliers();
    ajoute(feuille, QStringLiteral("Température extérieure corrigée"), QStringLiteral("-13,5"),
           QStringLiteral("-13.5"), QStringLiteral("-99999"), dansLaFeuille(LigneTempératureExt), lus(température));
    return champs;
}

} // namespace NombresTapés
