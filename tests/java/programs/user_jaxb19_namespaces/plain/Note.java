package plain;

import javax.xml.bind.annotation.XmlAccessType;
import javax.xml.bind.annotation.XmlAccessorType;
import javax.xml.bind.annotation.XmlAttribute;
import javax.xml.bind.annotation.XmlRootElement;

/** The package has a namespace but qualifies no local element: only the root is in it. */
@XmlRootElement
@XmlAccessorType(XmlAccessType.FIELD)
public class Note {
    @XmlAttribute public String lang;
    public String text;
}
