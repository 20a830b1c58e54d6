/*
 * Presents the Obliquo label to Qt Designer: it names it, draws its toolbox icon, creates
 * instances and supplies the XML from which a new label starts. The XML takes its size, colours
 * and caption from the constants of Obliquo, and its property descriptions from the class
 * information of the same class, so both follow that class when it changes. The only state is a
 * flag raised by initialize.
 */
#include "rotlabel/ui/designer/greffon_obliquo.h"

#include "rotlabel/ui/obliquo.h"

#include <QIcon>
#include <QMetaClassInfo>
#include <QPainter>
#include <QPixmap>

GreffonObliquo::GreffonObliquo(QObject* parent)
    : QObject(parent)
{
}

QString GreffonObliquo::name() const
{
    // Designer takes this as the class name: it must match the class written in domXml.
    return QStringLiteral("Obliquo");
}

QString GreffonObliquo::group() const
{
    return QStringLiteral("Obliquo");
}

QString GreffonObliquo::toolTip() const
{
    return QStringLiteral("Étiquette au texte tourné");
}

QString GreffonObliquo::whatsThis() const
{
    return QStringLiteral("Une étiquette dont le texte est dessiné tourné d'un nombre entier de degrés, "
                          "avec des copies décalées du texte dans une seconde couleur.");
}

QString GreffonObliquo::includeFile() const
{
    // This path ends up in the include lines of the code generated from a form.
    return QStringLiteral("rotlabel/ui/obliquo.h");
}

QPixmap IcôneObliquo()
{
    // Un « A » penché sur fond clair, avec son ombre décalée.
    QPixmap image(16, 15);
    image.fill(QColor(0xFF, 0xF4, 0xD6));
    QPainter peintre(&image);
    QFont police;
    police.setPixelSize(11);
    police.setBold(true);
    police.setStyleStrategy(QFont::NoAntialias);
    peintre.setFont(police);
    // The origin moves before the turn, so the letter pivots around the left end of its baseline,
    // at (4, 13). A negative angle turns it counter-clockwise.
    peintre.translate(4, 13);
    peintre.rotate(-35);
    peintre.setPen(QColor(0x80, 0x80, 0x80));
    // The shadow goes first so that the red letter covers it. Its offset (1, 1) is turned too: on
    // the image it lands about 1.4 pixels right and 0.2 down.
    peintre.drawText(1, 1, QStringLiteral("A"));
    peintre.setPen(QColor(0xC0, 0x00, 0x00));
    peintre.drawText(0, 0, QStringLiteral("A"));
    // Painting ends before the image is returned, while no painter is active on it.
    peintre.end();
    return image;
}

QIcon GreffonObliquo::icon() const
{
    return QIcon(IcôneObliquo());
}

bool GreffonObliquo::isContainer() const
{
    return false;
}

QWidget* GreffonObliquo::createWidget(QWidget* parent)
{
    return new Obliquo(parent);
}

bool GreffonObliquo::isInitialized() const
{
    return m_initialisé;
}

void GreffonObliquo::initialize(QDesignerFormEditorInterface*)
{
    m_initialisé = true;
}

QString GreffonObliquo::domXml() const
{
    // Les valeurs d'une étiquette nouvelle, et les descriptions des propriétés que la
    // classe porte dans ses informations de classe.
    QString descriptions;
    // Starting at the offset leaves out the information inherited from the base classes.
    const QMetaObject& méta = Obliquo::staticMetaObject;
    for (int i = méta.classInfoOffset(); i < méta.classInfoCount(); ++i) {
        const QMetaClassInfo info = méta.classInfo(i);
        // Both texts go into XML attributes, where a raw quote or « < » would break the document.
        descriptions += QStringLiteral("    <tooltip name=\"%1\" value=\"%2\"/>\n")
                            .arg(QString::fromUtf8(info.name()).toHtmlEscaped(),
                                 QString::fromUtf8(info.value()).toHtmlEscaped());
    }
    // Each arg call fills the lowest marker left, so their order must follow the numbers. The
    // descriptions come last: a « %1 » inside them is not replaced.
    return QStringLiteral(
               "<ui language=\"c++\" displayname=\"Obliquo\">\n"
               " <widget class=\"Obliquo\" name=\"obliquo\">\n"
               "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>%1</width><height>%2</height></rect></property>\n"
               "  <property name=\"AutoRedraw\"><bool>true</bool></property>\n"
               "  <property name=\"BackColor\"><number>%3</number></property>\n"
               "  <property name=\"BackStyle\"><enum>Obliquo::Opaque</enum></property>\n"
               "  <property name=\"BorderStyle\"><enum>Obliquo::None</enum></property>\n"
               "  <property name=\"AngleRotate\"><number>0</number></property>\n"
               "  <property name=\"Caption\"><string>%4</string></property>\n"
               "  <property name=\"ContourText\"><bool>false</bool></property>\n"
               "  <property name=\"EpaisseurEdge\"><number>0</number></property>\n"
               "  <property name=\"ForeColor\"><number>%5</number></property>\n"
               "  <property name=\"ForeColorBis\"><number>0</number></property>\n"
               " </widget>\n"
               " <customwidgets>\n"
               "  <customwidget>\n"
               "   <class>Obliquo</class>\n"
               "   <propertyspecifications>\n%6"
               "   </propertyspecifications>\n"
               "  </customwidget>\n"
               " </customwidgets>\n"
               "</ui>\n")
        .arg(Obliquo::LargeurDépart)
        .arg(Obliquo::HauteurDépart)
        .arg(Obliquo::BackColorParDéfaut)
        .arg(Obliquo::CaptionParDéfaut)
        .arg(Obliquo::ForeColorParDéfaut)
        .arg(descriptions);
}
