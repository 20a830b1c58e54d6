#include "launcher/ui/page_applications.h"

#include "core/contraste.h"
#include "core/ui/couleur_qt.h"
#include "launcher/tuiles.h"
#include "launcher/ui/images_lanceur.h"
#include "launcher/ui/twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

namespace {

const QColor OrangeClair(0xFF, 0xE0, 0xC0); // &H00C0E0FF&

QGroupBox* Cadre(const QString& titre, const QRect& place, QWidget* parent)
{
    auto* cadre = new QGroupBox(titre, parent);
    cadre->setGeometry(PxRect(place));
    QPalette palette = cadre->palette();
    palette.setColor(QPalette::Window, OrangeClair);
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255)); // &H00FF0000&
    cadre->setPalette(palette);
    cadre->setAutoFillBackground(true);
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSizeF(9.75);
    police.setBold(true);
    cadre->setFont(police);
    return cadre;
}

} // namespace

PageApplications::PageApplications(QWidget* parent)
    : QWidget(parent)
{
    m_cadreLiées = Cadre(QStringLiteral("Applications liées :"), QRect(120, 480, 9100, 2930), this);
    m_cadreIndépendantes = Cadre(QStringLiteral("Applications indépendantes :"), QRect(120, 3480, 9100, 4755), this);
    m_cadreLiées->setMouseTracking(true);
    m_cadreLiées->installEventFilter(this);

    QFont policeLégende(QStringLiteral("Calibri"));
    policeLégende.setPointSizeF(9.75);
    policeLégende.setBold(false);
    for (const Tuile& t : Tuiles()) {
        QGroupBox* cadre = t.cadre == CadreTuiles::Liées ? m_cadreLiées : m_cadreIndépendantes;
        auto* image = new QLabel(cadre);
        const QRect place = PxRect(GaucheTuile(t), HautTuile(t), LargeurTuile, HauteurTuile);
        image->setGeometry(place);
        image->setPixmap(ImageTuile(t, place.size()));
        image->setToolTip(QStringLiteral("Clic gauche pour lancer l'application."));
        image->setCursor(Qt::PointingHandCursor);
        image->setMouseTracking(true);
        image->installEventFilter(this);
        image->setProperty("numeroTuile", int(t.numéro));
        m_tuiles << image;
        // Le nom du programme, en blanc sur le bas de la tuile ; la souris passe à la tuile.
        auto* nom = new QLabel(NomTuile(t), image);
        nom->setObjectName(QStringLiteral("NomTuile%1").arg(int(t.numéro)));
        nom->setGeometry(PlaceNomTuile(place.size()));
        nom->setAlignment(Qt::AlignCenter);
        nom->setFont(PoliceNomTuile(image->font(), place.size()));
        QPalette blanc = nom->palette();
        blanc.setColor(QPalette::WindowText, Qt::white);
        nom->setPalette(blanc);
        nom->setAttribute(Qt::WA_TransparentForMouseEvents);

        auto* légende = new QLabel(t.légende, cadre);
        légende->setGeometry(PxRect(GaucheTuile(t) - 105, HautTuile(t) + HauteurTuile + 15, 2250, 300));
        légende->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        légende->setFont(policeLégende);
        // Le rouge des légendes, assombri juste assez pour se lire sur l'orangé du cadre.
        QPalette palette = légende->palette();
        palette.setColor(QPalette::WindowText, CouleurQt(CouleurLisible(Couleurs::Rouge, OrangeClair.rgb() & 0xFFFFFFu)));
        légende->setPalette(palette);
    }
}

bool PageApplications::eventFilter(QObject* objet, QEvent* événement)
{
    if (objet == m_cadreLiées) {
        if (événement->type() == QEvent::MouseMove) {
            emit cadreLieesSurvole();
            return true;
        }
        return false;
    }
    const QVariant numéro = objet->property("numeroTuile");
    if (!numéro.isValid())
        return false;
    if (événement->type() == QEvent::MouseMove) {
        emit tuileSurvolee(numéro.toInt());
        return true;
    }
    if (événement->type() == QEvent::MouseButtonRelease) {
        auto* souris = static_cast<QMouseEvent*>(événement);
        if (souris->button() == Qt::LeftButton && static_cast<QWidget*>(objet)->rect().contains(souris->position().toPoint()))
            emit tuileCliquee(numéro.toInt());
        return true;
    }
    return false;
}
