// La bibliothèque des ponts thermiques livrée : elle est ce qu'écrit son générateur à partir
// des tableaux publics, chaque table lue donne le ψ du tableau, et aucune ne montre « Faux »
// dans ses plages sauf là où une case douteuse est restée vide.

#include "openings/arbre_ponts.h"
#include "openings/table_pont.h"
#include "tools/donnees_site/donnees_site.h"
#include "tools/ponts_thermiques/ponts_thermiques.h"

#include "commun/fichiers_dossier.h"
#include "core/nombres.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString Livrées = QStringLiteral(OMBRELIS_DONNEES "/Ponts Thermiques");
const QString Tableaux = QStringLiteral(OMBRELIS_TABLEAUX_PONTS);

// Toutes les tables livrées, par leur chemin sous « Ponts Thermiques ».
QList<QPair<QString, TablePont>> TablesLivrées()
{
    QList<QPair<QString, TablePont>> r;
    for (const QString& f : FichiersSousDossier(Livrées)) {
        TablePont t;
        EXPECT_TRUE(LitTablePont(Livrées + u'/' + f, t)) << f.toStdString();
        r << qMakePair(f, t);
    }
    return r;
}

// ψ de la table livrée `chemin` (sans « .txt ») pour les données z et e (rien : celles du
// fichier).
QString Psi(const QString& chemin, const char* z, const char* e)
{
    TablePont t;
    if (!LitTablePont(Livrées + u'/' + chemin + QStringLiteral(".txt"), t))
        return QStringLiteral("illisible");
    if (z)
        t.données[0] = QString::fromUtf8(z);
    if (e)
        t.données[1] = QString::fromUtf8(e);
    return CalculPontThermique(t).texte;
}

TEST(PontsThermiquesLivres, ConformesAuGenerateur)
{
    QTemporaryDir généré;
    QString erreur;
    ASSERT_TRUE(ÉcritPontsThermiques(Tableaux, généré.path(), &erreur)) << erreur.toStdString();
    const QString racine = généré.path() + QStringLiteral("/Ponts Thermiques");
    const QStringList fichiers = FichiersSousDossier(racine);
    EXPECT_EQ(fichiers, FichiersSousDossier(Livrées));
    for (const QString& f : fichiers) {
        QFile a(racine + u'/' + f), b(Livrées + u'/' + f);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly)) << f.toStdString();
        const QByteArray octets = b.readAll();
        EXPECT_EQ(a.readAll(), octets) << f.toStdString();
        // Relue puis réécrite par le programme (« Enregistrer »), la table reste la même.
        TablePont t;
        ASSERT_TRUE(LitTablePont(Livrées + u'/' + f, t)) << f.toStdString();
        EXPECT_EQ(ContenuTablePont(t), octets) << f.toStdString();
    }
    // Régénéré par-dessus, le dossier ne garde rien d'ancien.
    QFile vieux(racine + QStringLiteral("/Isolation par l'intérieur/ancienne.txt"));
    ASSERT_TRUE(vieux.open(QIODevice::WriteOnly));
    vieux.close();
    ASSERT_TRUE(ÉcritPontsThermiques(Tableaux, généré.path(), &erreur)) << erreur.toStdString();
    EXPECT_EQ(FichiersSousDossier(racine), fichiers);
}

// Les valeurs des tableaux de data-src/ponts-thermiques, lues à la main.
TEST(PontsThermiquesLivres, PsiDesTablesSelonLesTableaux)
{
    const QString iti = QStringLiteral("Isolation par l'intérieur/");
    const struct {
        const char* chemin; // sous « Ponts Thermiques », sans « .txt »
        const char* z;      // rien : la donnée du fichier
        const char* e;
        const char* psi;
    } cas[] = {
        // 3CL-DPE 2021 § 3.4.1 (k_pb) : mur × plancher bas.
        {"Isolation par l'intérieur/Plancher bas/Mur/3CL-DPE 2021/PB mur ITI, plancher ITE", nullptr, nullptr, "0.71"},
        {"Mur non isolé/Plancher bas/Mur/3CL-DPE 2021/PB mur non isolé, plancher non isolé", nullptr, nullptr, "0.39"},
        {"Isolation par l'extérieur/Plancher bas/Mur/3CL-DPE 2021/PB mur ITE, plancher ITI+ITE", nullptr, nullptr, "0.48"},
        {"Isolation répartie/Plancher bas/Mur/3CL-DPE 2021/PB mur ITR, plancher ITI", nullptr, nullptr, "0.10"},
        // § 3.4.2 (k_pi).
        {"Isolation par l'intérieur/Plancher intermédiaire/Mur/3CL-DPE 2021/PI mur ITI", nullptr, nullptr, "0.92"},
        {"Isolation répartie/Plancher intermédiaire/Mur/3CL-DPE 2021/PI mur ITR", nullptr, nullptr, "0.24"},
        {"Isolation par l'extérieur et répartie/Plancher intermédiaire/Mur/3CL-DPE 2021/PI mur ITE+ITR", nullptr, nullptr,
         "0.13"},
        // § 3.4.3 (k_ph).
        {"Isolation par l'extérieur/Plancher haut/Mur/3CL-DPE 2021/PH mur ITE, plancher ITE", nullptr, nullptr, "0.58"},
        {"Mur non isolé/Plancher haut/Mur/3CL-DPE 2021/PH mur non isolé, plancher ITI", nullptr, nullptr, "0.83"},
        {"Isolation par l'intérieur et répartie/Plancher haut/Mur/3CL-DPE 2021/PH mur ITI+ITR, plancher ITE", nullptr,
         nullptr, "0.48"},
        // § 3.4.4 (k_rf).
        {"Isolation par l'intérieur/Refend/Mur/3CL-DPE 2021/RF mur ITI", nullptr, nullptr, "0.82"},
        {"Isolation par l'intérieur et l'extérieur/Refend/Mur/3CL-DPE 2021/RF mur ITI+ITE", nullptr, nullptr, "0.13"},
        // § 3.4.5 (k_men) : mur, retour d'isolant, pose, Lp ; les données ne comptent pas.
        {"Isolation par l'extérieur/Menuiserie/Mur/3CL-DPE 2021/MEN mur ITE sans retour, nu intérieur, Lp 5 cm", "3",
         "99", "0.90"},
        {"Mur non isolé/Menuiserie/Mur/3CL-DPE 2021/MEN mur non isolé, en tunnel, Lp 10 cm", nullptr, nullptr, "0.19"},
        {"Isolation par l'intérieur/Menuiserie/Mur/3CL-DPE 2021/MEN mur ITI avec retour, nu extérieur, Lp 10 cm", nullptr,
         nullptr, "0.18"},
        {"Isolation par l'intérieur/Menuiserie/Mur/3CL-DPE 2021/MEN mur ITI sans retour, nu intérieur, Lp 5 cm", nullptr,
         nullptr, "0.00"},
        {"Isolation répartie/Menuiserie/Mur/3CL-DPE 2021/MEN mur ITR, nu intérieur, Lp 5 cm", nullptr, nullptr, "0.20"},
        {"Isolation par l'intérieur et répartie/Menuiserie/Mur/3CL-DPE 2021/MEN mur ITI+ITR sans retour, en tunnel, Lp 10 cm",
         nullptr, nullptr, "0.19"},

        // Th-U 5/5 (2001), plancher intermédiaire sur dalle pleine : lignes em, colonnes ep 15, 20, 25.
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en béton plein, sans chape flottante", nullptr,
         nullptr, "0.99"},
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en béton plein, sans chape flottante", "18", "22",
         "1.05"}, // 0.99 + 2 × (1.14 − 0.99) / 5
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en béton plein, sans chape flottante", "20", "15",
         "0.83"}, // borne commune : la ligne 15 à 20
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en béton plein, sans chape flottante", "25", "25",
         "1.09"},
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en béton plein, sans chape flottante", "30", "15",
         "0.78"},
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en béton plein, sans chape flottante", "14", "20",
         "Faux"},
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en béton plein, sans chape flottante", "20", "10",
         "Faux"}, // pas d'extrapolation
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en béton plein, sans chape flottante", "20", "30",
         "Faux"},
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en béton plein, avec chape flottante", "21", "24",
         "0.94"}, // 0.85 + 4 × 0.11 / 5
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en béton plein, avec chape flottante", "26", "15",
         "0.70"},
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en maçonnerie courante, sans chape flottante",
         "28", "17", "0.69"}, // 0.63 + 2 × 0.14 / 5
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en maçonnerie courante, sans chape flottante",
         "25", "20", "0.82"},
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en maçonnerie courante, sans chape flottante",
         "18", "20", "Faux"}, // pas de ligne 15 à 20 pour la maçonnerie
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en maçonnerie courante, avec chape flottante",
         "22", "21", "0.76"},
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en maçonnerie isolante type a ou b, sans chape "
         "flottante",
         "27", "23", "0.81"},
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en maçonnerie isolante type a ou b, avec chape "
         "flottante",
         "26", "16", "0.57"},
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U dalle pleine, mur en maçonnerie isolante type a ou b, avec chape "
         "flottante",
         "20", "25", "0.86"},
        // Sur entrevous : les cases douteuses restent vides.
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U entrevous, mur en béton plein, sans chape flottante", "16", "18",
         "0.82"}, // 0.74 + 3 × 0.14 / 5
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U entrevous, mur en béton plein, sans chape flottante", "16", "25",
         "Faux"}, // lu 1.99, douteux
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U entrevous, mur en béton plein, sans chape flottante", "28", "22",
         "Faux"},
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U entrevous, mur en béton plein, avec chape flottante", "17", "23",
         "0.81"},
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U entrevous, mur en béton plein, avec chape flottante", "27", "20",
         "Faux"}, // lu 0.66, douteux
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U entrevous, mur en béton plein, avec chape flottante", "27", "25",
         "0.80"},
        {"Plancher intermédiaire/Mur/Th-U 2001/PI Th-U entrevous, mur en béton plein, avec chape flottante", "25", "20",
         "0.73"}, // borne commune : la ligne 20 à 25, dont la case n'est pas douteuse
        // Plancher bas / mur : lignes em, une colonne (isolant d'environ 10 cm).
        {"Plancher bas/Mur/Th-U 2001/PB Th-U configuration 1, mur en béton plein", nullptr, nullptr, "0.66"},
        {"Plancher bas/Mur/Th-U 2001/PB Th-U configuration 1, mur en béton plein", "20", "10", "0.66"}, // ligne du haut
        {"Plancher bas/Mur/Th-U 2001/PB Th-U configuration 1, mur en béton plein", "27", "10", "0.82"},
        {"Plancher bas/Mur/Th-U 2001/PB Th-U configuration 1, mur en béton plein", "30", "10", "0.82"},
        {"Plancher bas/Mur/Th-U 2001/PB Th-U configuration 1, mur en béton plein", "22", "12", "Faux"},
        {"Plancher bas/Mur/Th-U 2001/PB Th-U configuration 1, mur en maçonnerie courante", "25", "10", "0.39"},
        {"Plancher bas/Mur/Th-U 2001/PB Th-U configuration 1, mur en maçonnerie courante", "18", "10", "Faux"},
        {"Plancher bas/Mur/Th-U 2001/PB Th-U configuration 2, mur en béton plein", "24", "10", "0.94"},
        {"Plancher bas/Mur/Th-U 2001/PB Th-U configuration 2, mur en maçonnerie courante", "29", "10", "0.52"},
    };
    for (const auto& c : cas) {
        QString chemin = QString::fromUtf8(c.chemin);
        if (chemin.contains(QStringLiteral("Th-U 2001")))
            chemin.prepend(iti);
        EXPECT_EQ(Psi(chemin, c.z, c.e), QString::fromUtf8(c.psi))
            << c.chemin << " z=" << (c.z ? c.z : "-") << " e=" << (c.e ? c.e : "-");
    }
}

// Dans chaque table livrée, toute valeur de ses plages et de ses colonnes donne un ψ, sauf
// là où la recherche tombe sur une case laissée vide comme douteuse ; et chaque table
// s'ouvre sur un ψ.
TEST(PontsThermiquesLivres, AucunFauxDansLesPlages)
{
    const auto tables = TablesLivrées();
    ASSERT_FALSE(tables.isEmpty());
    for (const auto& [chemin, lue] : tables) {
        SCOPED_TRACE(chemin.toStdString());
        TablePont t = lue;
        // Chaque valeur se lit comme sa case la prendrait tapée : la lecture n'en nomme aucune.
        EXPECT_EQ(ValeursIllisiblesTablePont(lue), QStringList());
        EXPECT_TRUE(EstNombre(t.données[3])) << t.données[3].toStdString();
        EXPECT_EQ(CalculPontThermique(t).texte, t.données[3]);
        bool videDouteuse = false;
        for (int i = 0; i < t.N(); ++i)
            for (int j = 0; j < t.M(); ++j)
                videDouteuse |= t.valeurs[i][j].isEmpty();
        EXPECT_EQ(videDouteuse, t.description.contains(QStringLiteral(" laissée vide"))
                                  || t.description.contains(QStringLiteral(" laissées vides")));
        if (t.M() == 1 && t.N() == 1)
            continue;
        // Les valeurs de colonnes à essayer : chacune, et le milieu de deux voisines.
        QList<QPair<double, QList<int>>> es;
        for (int j = 0; j < t.M(); ++j) {
            const double v = ValeurNumérique(t.colonnes[1][j]);
            es << qMakePair(v, QList<int>{j});
            if (j + 1 < t.M())
                es << qMakePair((v + ValeurNumérique(t.colonnes[1][j + 1])) / 2, QList<int>{j, j + 1});
        }
        for (int i = 0; i < t.N(); ++i) {
            const double bas = ValeurNumérique(t.plages[i][0]), haut = ValeurNumérique(t.plages[i][2]);
            for (double z : {bas, (bas + haut) / 2, haut}) {
                // La ligne prise : la première qui contient z.
                int ligne = 0;
                while (!(ValeurNumérique(t.plages[ligne][0]) <= z && z <= ValeurNumérique(t.plages[ligne][2])))
                    ++ligne;
                for (const auto& [e, colonnes] : es) {
                    t.données[0] = NombreEnTexte(z);
                    t.données[1] = NombreEnTexte(e);
                    const bool vide = std::any_of(colonnes.begin(), colonnes.end(),
                                                  [&](int j) { return t.valeurs[ligne][j].isEmpty(); });
                    EXPECT_EQ(CalculPontThermique(t).texte == u"Faux", vide) << "z=" << z << " e=" << e;
                }
            }
        }
    }
}

// Chaque valeur des tableaux est livrée une fois, et seulement elles : les 142 valeurs
// 3CL-DPE 2021, par paragraphe, et celles des tableaux Th-U hors des cases douteuses.
TEST(PontsThermiquesLivres, ChaqueValeurDesTableauxLivreeUneFois)
{
    using DonnéesSiteSource::Tableau;
    auto cellules = [](const char* fichier, int premièreColonne) {
        Tableau t;
        QString erreur;
        EXPECT_TRUE(DonnéesSiteSource::LitTableau(Tableaux + u'/' + QString::fromUtf8(fichier), &t, &erreur))
            << erreur.toStdString();
        const int doute = t.colonne(QStringLiteral("doute"));
        QStringList r;
        for (const QStringList& l : t.lignes)
            for (int c = premièreColonne; c < l.size(); ++c) {
                if (c == doute || l[c].isEmpty())
                    continue;
                // Une case douteuse n'est pas livrée.
                if (doute >= 0 && l[doute].contains(QStringLiteral("value ") + l[c] + QStringLiteral(" suspect")))
                    continue;
                r << l[c];
            }
        r.sort();
        return r;
    };
    const struct {
        const char* tableau; // référence des tables livrées
        QStringList attendues;
    } familles[] = {
        {"3CL-DPE 2021 § 3.4.1", cellules("3cl2021_k_pb_plancher-bas-mur.tsv", 1)},
        {"3CL-DPE 2021 § 3.4.2", cellules("3cl2021_k_pi_plancher-intermediaire-lourd-mur.tsv", 1)},
        {"3CL-DPE 2021 § 3.4.3", cellules("3cl2021_k_ph_plancher-haut-lourd-mur.tsv", 1)},
        {"3CL-DPE 2021 § 3.4.4", cellules("3cl2021_k_rf_refend-mur.tsv", 1)},
        {"3CL-DPE 2021 § 3.4.5", cellules("3cl2021_k_men_menuiserie-mur.tsv", 2)},
        {"Th-U 5/5 (2001)", cellules("thu2001_pi-iti_plancher-beton-plein.tsv", 4)
                                + cellules("thu2001_pi-iti_plancher-entrevous.tsv", 4)
                                + cellules("thu2001_pb-iti_plancher-bas-mur-refend-beton-plein.tsv", 4)},
    };
    const auto tables = TablesLivrées();
    int valeurs3CL = 0;
    for (const auto& f : familles) {
        QStringList attendues = f.attendues;
        attendues.sort();
        QStringList livrées;
        for (const auto& [chemin, t] : tables)
            if (t.tableau[0] == QString::fromUtf8(f.tableau))
                for (const QStringList& l : t.valeurs)
                    for (const QString& v : l)
                        if (!v.isEmpty())
                            livrées << v;
        livrées.sort();
        EXPECT_EQ(livrées, attendues) << f.tableau;
        if (QString::fromUtf8(f.tableau).startsWith(QStringLiteral("3CL")))
            valeurs3CL += int(livrées.size());
    }
    EXPECT_EQ(valeurs3CL, 142);
}

} // namespace
